// Classic physics calculations. Decimal givens are held as whole tenths or
// hundredths so that every answer is computed exactly.
#include "bank/classic/classic_data.h"
#include "bank/classic/classic_generators.h"
#include "bank/classic/draw.h"
#include "generators/shared/numeric.h"

namespace quillo::bank::classic {

std::optional<RawProblem> phSpeed(Random& random) {
  auto speed = pick(random, {18, 36, 54, 72, 90, 108});
  auto hours = pick(random, {2, 3, 6, 9});
  return problem("一辆汽车 " + str(hours) + " 小时行驶了 " + str(speed * hours) +
                     " 千米，它的平均速度是多少千米/小时？",
                 str(speed) + " 千米/小时");
}

std::optional<RawProblem> phDensity(Random& random) {
  const auto& row = pick(random, DENSITY_ROWS());
  long long densityTenths = 10LL * row.grams / row.cubicCentimetres;
  return problem("一块" + std::string(row.metal) + "的质量是 " + str(row.grams) + " 克，体积是 " +
                     str(row.cubicCentimetres) + " 立方厘米，它的密度是多少 g/cm³？",
                 decStr(densityTenths, 10) + " g/cm³");
}

std::optional<RawProblem> phGravity(Random& random) {
  auto kilograms = randInt(random, 1, 20);
  return problem("质量为 " + str(kilograms) + " 千克的物体受到的重力是多少牛？（g 取 10N/kg）",
                 str(10 * kilograms) + " N");
}

// p = F / S with S in hundredths of a square metre: p = 100·F / S.
std::optional<RawProblem> phPressure(Random& random) {
  const auto& row = pick(random, PRESSURE_ROWS());
  return problem("水平桌面上的物体对桌面的压力为 " + str(row.newtons) + " 牛，受力面积为 " +
                     decStr(row.areaHundredths, 100) + " 平方米，压强是多少帕？",
                 str(100LL * row.newtons / row.areaHundredths) + " Pa");
}

// F = ρ·g·V = 1000 kg/m³ × 10 N/kg × V·10⁻⁶ m³ = V / 100 newtons.
std::optional<RawProblem> phBuoyancy(Random& random) {
  auto volume = pick(random, {100, 200, 300, 500, 1000});
  return problem("一物体浸没在水中，排开水的体积为 " + str(volume) +
                     " 立方厘米，它受到的浮力是多少牛？（ρ水 = 1.0×10³ kg/m³，g 取 10N/kg）",
                 str(volume / 100) + " N");
}

std::optional<RawProblem> phWork(Random& random) {
  auto force = pick(random, {10, 20, 50, 100});
  auto distance = pick(random, {2, 5, 10, 20});
  return problem(
      "用 " + str(force) + " 牛的力把物体沿力的方向移动 " + str(distance) + " 米，做了多少功？",
      str(force * distance) + " J");
}

std::optional<RawProblem> phPower(Random& random) {
  const auto& row = pick(random, POWER_ROWS());
  return problem(
      "某机器 " + str(row.seconds) + " 秒内做功 " + str(row.joules) + " 焦，它的功率是多少瓦？",
      str(row.joules / row.seconds) + " W");
}

// R = U / I with I in tenths of an ampere: R = 10·U / I.
std::optional<RawProblem> phOhm(Random& random) {
  const auto& row = pick(random, OHM_ROWS());
  return problem("一段导体两端的电压为 " + str(row.volts) + " V，通过的电流为 " +
                     decStr(row.ampsTenths, 10) + " A，导体的电阻是多少欧姆？",
                 str(10LL * row.volts / row.ampsTenths) + " Ω");
}

std::optional<RawProblem> phElecPower(Random& random) {
  const auto& row = pick(random, ELEC_POWER_ROWS());
  return problem("一盏灯两端的电压为 " + str(row.volts) + " V，通过的电流为 " +
                     decStr(row.ampsTenths, 10) + " A，这盏灯的电功率是多少瓦？",
                 decStr(static_cast<long long>(row.volts) * row.ampsTenths, 10) + " W");
}

// W = P·t in watt-hours; one kilowatt-hour (度) is 1000 of them.
std::optional<RawProblem> phEnergy(Random& random) {
  const auto& row = pick(random, ENERGY_ROWS());
  return problem("功率为 " + str(row.watts) + " W 的用电器正常工作 " + str(row.hours) +
                     " 小时，消耗多少千瓦时（度）电能？",
                 decStr(static_cast<long long>(row.watts) * row.hours, 1000) + " 度");
}

}  // namespace quillo::bank::classic
