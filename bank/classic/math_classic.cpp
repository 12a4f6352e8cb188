// Classic mathematics word problems. Each draws the answer first and builds
// the question's numbers from it, all in integers.
#include <string>
#include <vector>

#include "bank/classic/classic_data.h"
#include "bank/classic/classic_generators.h"
#include "bank/classic/draw.h"
#include "generators/shared/numeric.h"

namespace quillo::bank::classic {

namespace {

// "+ 3", "+ 0" or "- 3": a term that follows another in a formula.
std::string signedTerm(long long value) {
  // Zero takes the plus branch. A negative value is negated before printing so that its sign
  // appears once, apart from the digits: -3 gives "- 3" and not "+ -3".
  return value >= 0 ? "+ " + str(value) : "- " + str(-value);
}
}  // namespace

// Xiaoming is counted from both ends, so one is subtracted: 5th from the front and 3rd from the
// back make 7 people.
std::optional<RawProblem> lineup(Random& random) {
  auto front = randInt(random, 3, 8);
  auto back = randInt(random, 2, 6);
  return problem("同学们排队做操，从前数小明是第 " + str(front) + " 个，从后数是第 " + str(back) +
                     " 个，这一队共有多少人？",
                 str(front + back - 1) + " 人");
}

// The rope is at least 20 metres and the cut at most 15, so at least 5 metres remain.
std::optional<RawProblem> ropeLeft(Random& random) {
  auto total = randInt(random, 2, 9) * 10;
  auto cut = randInt(random, 5, 15);
  return problem("一根绳子长 " + str(total) + " 米，剪去 " + str(cut) + " 米，还剩多少米？",
                 str(total - cut) + " 米");
}

// Heads and feet determine both counts, so either animal can be asked for. Ten chickens and 5
// rabbits show 15 heads and 40 feet; if all 15 were chickens there would be 30 feet, and the 10
// extra feet give back 5 rabbits.
std::optional<RawProblem> chickRabbit(Random& random) {
  auto chickens = randInt(random, 5, 28);
  auto rabbits = randInt(random, 3, 18);
  bool askChickens = coin(random);
  return problem("笼子里有鸡和兔共 " + str(chickens + rabbits) + " 个头、" +
                     str(2 * chickens + 4 * rabbits) + " 只脚，" + (askChickens ? "鸡" : "兔") +
                     "有多少只？",
                 str(askChickens ? chickens : rabbits) + " 只");
}

std::optional<RawProblem> meet(Random& random) {
  auto speedA = randInt(random, 9, 16) * 5;
  auto speedB = randInt(random, 8, 15) * 5;
  // Equal speeds are separated by one step of 5, so the two cars always differ and both speeds
  // stay multiples of 5.
  if (speedA == speedB) speedB += 5;
  auto hours = randInt(random, 2, 6);
  return problem("两车从相距 " + str((speedA + speedB) * hours) +
                     " 千米的两地同时相向而行，甲车每小时行 " + str(speedA) +
                     " 千米，乙车每小时行 " + str(speedB) + " 千米，几小时相遇？",
                 str(hours) + " 小时");
}

// The slowest fast speed is 70 and the fastest slow speed 60, so the gap closes by at least 10
// metres a minute. At 80 and 60 for 5 minutes the head start shown is 100 metres.
std::optional<RawProblem> chase(Random& random) {
  auto fast = randInt(random, 7, 9) * 10;
  auto slow = randInt(random, 5, 6) * 10;
  auto minutes = randInt(random, 3, 12);
  return problem("哥哥每分钟走 " + str(fast) + " 米，弟弟每分钟走 " + str(slow) +
                     " 米。弟弟先出发，两人间的距离已拉开 " + str((fast - slow) * minutes) +
                     " 米时哥哥才出发，哥哥几分钟追上弟弟？",
                 str(minutes) + " 分钟");
}

std::optional<RawProblem> workTogether(Random& random) {
  const auto& row = pick(random, WORK_TOGETHER_ROWS());
  // The division is exact only because the table pairs days that give a whole result, as 10 and 15
  // do: 150 / 25 = 6. Any other pair would be rounded down.
  long long together = row.daysA * row.daysB / (row.daysA + row.daysB);
  return problem("一项工程甲单独做 " + str(row.daysA) + " 天完成，乙单独做 " + str(row.daysB) +
                     " 天完成，两人合做几天完成？",
                 str(together) + " 天");
}

// With a tree at both ends there is one gap fewer than trees: 8 trees at 2 metres need a path of
// 14 metres.
std::optional<RawProblem> treeBoth(Random& random) {
  auto gap = pick(random, {2, 3, 4, 5, 6});
  auto trees = randInt(random, 8, 30);
  return problem("一条小路长 " + str((trees - 1) * gap) + " 米，每隔 " + str(gap) +
                     " 米栽一棵树（两端都栽），一共栽多少棵？",
                 str(trees) + " 棵");
}

// On a closed ring the last gap leads back to the first tree, so gaps and trees are equal in
// number and nothing is subtracted, unlike in treeBoth.
std::optional<RawProblem> treeRound(Random& random) {
  auto gap = pick(random, {3, 4, 5, 6, 8});
  auto trees = randInt(random, 10, 30);
  return problem("一个圆形池塘周长 " + str(trees * gap) + " 米，沿池边每隔 " + str(gap) +
                     " 米栽一棵柳树，一共栽多少棵？",
                 str(trees) + " 棵");
}

std::optional<RawProblem> sumDiff(Random& random) {
  auto larger = randInt(random, 15, 60);
  // The upper bound depends on the number drawn before, so the order of these draws matters. It
  // keeps the difference at 3 or more, and since the larger number is at least 15, the range is
  // never empty.
  auto smaller = randInt(random, 6, larger - 3);
  return problem("两个数的和是 " + str(larger + smaller) + "，差是 " + str(larger - smaller) +
                     "，较大的数是多少？",
                 str(larger));
}

// The sum holds times + 1 shares of the second number: 3 times 10 plus 10 is 40, and 40 / 4 leads
// back to 10.
std::optional<RawProblem> sumMulti(Random& random) {
  auto times = pick(random, {2, 3, 4});
  auto second = randInt(random, 4, 20);
  return problem("甲数是乙数的 " + str(times) + " 倍，两数的和是 " + str((times + 1) * second) +
                     "，乙数是多少？",
                 str(second));
}

// The difference holds times - 1 shares, so a factor of 1 would make it zero; the factors start at
// 2.
std::optional<RawProblem> diffMulti(Random& random) {
  auto times = pick(random, {2, 3, 4});
  auto second = randInt(random, 5, 25);
  return problem("甲数是乙数的 " + str(times) + " 倍，甲数比乙数多 " + str((times - 1) * second) +
                     "，乙数是多少？",
                 str(second));
}

// The class size x makes the two sharing schemes differ by x × step apples:
// the surplus of the first plus the shortage of the second.
std::optional<RawProblem> profitLoss(Random& random) {
  auto children = randInt(random, 6, 15);
  auto step = pick(random, {1, 2});
  auto surplus = randInt(random, 2, 6);
  auto shortage = children * step - surplus;
  // The second scheme must really fall short. With these ranges that fails only for 6 children,
  // step 1 and surplus 6, where the shortage is 0 and the caller gets no problem.
  if (shortage <= 0) return std::nullopt;
  auto perChild = pick(random, {3, 4, 5});
  // Both schemes describe the same pile of apples. Ten children, 3 each and 4 left over make 34
  // apples; at 5 each they need 50, which is 16 short, and (4 + 16) / 2 gives 10 again.
  return problem("老师给小朋友分苹果，每人分 " + str(perChild) + " 个多出 " + str(surplus) +
                     " 个，每人分 " + str(perChild + step) + " 个则少 " + str(shortage) +
                     " 个，有多少个小朋友？",
                 str(children) + " 人");
}

std::optional<RawProblem> restore1(Random& random) {
  auto number = randInt(random, 5, 20);
  auto added = randInt(random, 3, 9);
  auto factor = randInt(random, 2, 5);
  return problem("一个数加上 " + str(added) + "，再乘 " + str(factor) + "，得 " +
                     str((number + added) * factor) + "。这个数是多少？",
                 str(number));
}

// The smallest product is 10 and the largest number subtracted is 9, so the result shown stays
// positive.
std::optional<RawProblem> restore2(Random& random) {
  auto number = randInt(random, 5, 20);
  auto factor = randInt(random, 2, 5);
  auto subtracted = randInt(random, 3, 9);
  return problem("一个数乘 " + str(factor) + " 后再减去 " + str(subtracted) + "，得 " +
                     str(number * factor - subtracted) + "，这个数是多少？",
                 str(number));
}

// After y years the father (d + y) is k times the son (s + y), so d = k·s + y·(k − 1).
// Fathers older than 48 are rejected as implausible.
std::optional<RawProblem> age(Random& random) {
  auto times = pick(random, {3, 4});
  auto son = randInt(random, 8, 13);
  auto years = randInt(random, 2, 9);
  // Taking times 3, son 8 and 2 years gives 24 + 4 = 28; two years on, the father is 30 and the
  // son 10.
  auto father = times * son + years * (times - 1);
  // Under factor 4 the limit leaves only sons aged 8 to 10, because a son of 11 already needs a
  // father of at least 44 + 6 = 50. A rejected draw returns nothing instead of drawing again.
  if (father > 48) return std::nullopt;
  return problem("爸爸今年 " + str(father) + " 岁，儿子 " + str(son) +
                     " 岁，几年后爸爸的年龄恰好是儿子的 " + str(times) + " 倍？",
                 str(years) + " 年");
}

// The total is the product of all three draws, so dividing by machines and hours returns the rate
// exactly: 4 metres, 3 machines and 5 hours show 60 metres.
std::optional<RawProblem> normalize1(Random& random) {
  auto rate = randInt(random, 2, 8);
  auto machines = randInt(random, 3, 6);
  auto hours = randInt(random, 3, 8);
  return problem(str(machines) + " 台织布机 " + str(hours) + " 小时织布 " +
                     str(rate * machines * hours) + " 米，1 台织布机 1 小时织布多少米？",
                 str(rate) + " 米");
}

// Offsets that sum to zero keep the mean at the base score.
std::optional<RawProblem> average(Random& random) {
  auto count = pick(random, {3, 4, 5});
  auto base = randInt(random, 85, 92);
  // Each list must have exactly count entries, because the question prints count while the loop
  // prints one score per offset. The largest offset is 3, so scores stay between 82 and 95.
  std::vector<long long> offsets = count == 3   ? std::vector<long long>{0, 3, -3}
                                   : count == 4 ? std::vector<long long>{0, 2, -2, 0}
                                                : std::vector<long long>{0, 2, -2, 1, -1};
  std::string scores;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    if (i > 0) scores += "、";
    scores += str(base + offsets[i]);
  }
  return problem("小明 " + str(count) + " 次测验分别得 " + scores + " 分，平均分是多少？",
                 str(base) + " 分");
}

// There and back: the average speed is the harmonic mean 2ab / (a + b).
std::optional<RawProblem> avgSpeed(Random& random) {
  const auto& row = pick(random, ROUND_TRIP_ROWS());
  // Multiplying before dividing keeps the result exact for the table's pairs: 10 and 15 give 300 /
  // 25 = 12, not the plain mean 12.5.
  long long mean = 2 * row.goSpeed * row.backSpeed / (row.goSpeed + row.backSpeed);
  return problem("某人骑车去时每小时行 " + str(row.goSpeed) + " 千米，沿原路返回每小时行 " +
                     str(row.backSpeed) + " 千米，往返全程的平均速度是每小时多少千米？",
                 str(mean) + " 千米");
}

std::optional<RawProblem> area(Random& random) {
  auto length = randInt(random, 6, 15);
  auto width = randInt(random, 4, 12);
  return problem(
      "一块长方形菜地长 " + str(length) + " 米、宽 " + str(width) + " 米，面积是多少平方米？",
      str(length * width) + " 平方米");
}

std::optional<RawProblem> cubeVol(Random& random) {
  auto edge = randInt(random, 2, 9);
  return problem("一个正方体的棱长是 " + str(edge) + " 厘米，体积是多少立方厘米？",
                 str(edge * edge * edge) + " 立方厘米");
}

// With π taken as 3.14, areas and volumes are whole numbers of hundredths.
std::optional<RawProblem> circleArea(Random& random) {
  // Widening the radius to long long makes the whole product below 64-bit. Radius 5 gives 314 × 25
  // = 7850 hundredths, that is 78.5.
  long long radius = pick(random, CIRCLE_RADII()).radius;
  return problem("一个圆的半径是 " + str(radius) + " 厘米，面积是多少平方厘米？（π 取 3.14）",
                 decStr(314 * radius * radius, 100) + " 平方厘米");
}

std::optional<RawProblem> cylinderVol(Random& random) {
  const auto& row = pick(random, CYLINDER_ROWS());
  // The factor 314 comes first as a long long, so the int fields after it are widened before they
  // are multiplied. Radius 2 and height 5 give 6280 hundredths, or 62.8.
  long long volumeHundredths = 314LL * row.radius * row.radius * row.height;
  return problem("一个圆柱底面半径 " + str(row.radius) + " 厘米、高 " + str(row.height) +
                     " 厘米，体积是多少立方厘米？（π 取 3.14）",
                 decStr(volumeHundredths, 100) + " 立方厘米");
}

std::optional<RawProblem> concentration(Random& random) {
  const auto& row = pick(random, SALT_WATER_ROWS());
  // The solution weighs salt plus water, so 20 grams in 80 of water is 20%, not 25%. The factor
  // 100 has to be applied before the integer division, which would otherwise yield 0.
  long long percent = 100LL * row.solute / (row.solute + row.water);
  return problem(
      "把 " + str(row.solute) + " 克盐溶入 " + str(row.water) + " 克水中，盐水的浓度是多少？",
      str(percent) + "%");
}

// Price times tenths must be a multiple of 10, or the division would drop part of a yuan. A price
// of 200 at 8 tenths gives 160.
std::optional<RawProblem> discount(Random& random) {
  const auto& row = pick(random, DISCOUNT_ROWS());
  return problem(
      "一件衣服原价 " + str(row.price) + " 元，打 " + str(row.tenths) + " 折出售，现价多少元？",
      str(row.price * row.tenths / 10) + " 元");
}

// This is the inverse question on the same rows as discount. An exact sale price matters even more
// here, since a truncated one would no longer lead back to the original price.
std::optional<RawProblem> discountBack(Random& random) {
  const auto& row = pick(random, DISCOUNT_ROWS());
  return problem("某商品打 " + str(row.tenths) + " 折后售价 " + str(row.price * row.tenths / 10) +
                     " 元，原价多少元？",
                 str(row.price) + " 元");
}

std::optional<RawProblem> attendance(Random& random) {
  const auto& row = pick(random, ATTENDANCE_ROWS());
  // The absent share is multiplied out before dividing by 100: 50 pupils at 96% give 50 × 4 / 100
  // = 2.
  long long absent = row.pupils * (100 - row.ratePercent) / 100;
  return problem("某班有 " + str(row.pupils) + " 人，某天出勤率为 " + str(row.ratePercent) +
                     "%，这天缺勤多少人？",
                 str(absent) + " 人");
}

// Scaling both parts by one unit keeps the ratio and makes the sum divisible by a + b. For 3:2 and
// unit 5 the sum is 25 and the first number 15.
std::optional<RawProblem> ratio(Random& random) {
  const auto& row = pick(random, RATIO_ROWS());
  auto unit = randInt(random, 2, 9);
  return problem("甲乙两数的比是 " + str(row.a) + ":" + str(row.b) + "，两数的和是 " +
                     str((row.a + row.b) * unit) + "，甲数是多少？",
                 str(row.a * unit));
}

// One kilometre is 100000 centimetres.
std::optional<RawProblem> scale(Random& random) {
  const auto& row = pick(random, MAP_SCALE_ROWS());
  // Real distance is converted to centimetres before dividing by the map distance: 3 cm for 60 km
  // gives 6000000 / 3 = 2000000. The row must divide evenly for the scale to be exact.
  long long denominator = 100000LL * row.realKilometres / row.mapCentimetres;
  return problem("一幅地图上 " + str(row.mapCentimetres) + " 厘米表示实际距离 " +
                     str(row.realKilometres) + " 千米，这幅地图的比例尺是多少？（写成 1:n 形式）",
                 "1:" + str(denominator));
}

// Every template draws its own total before one template is chosen.
std::optional<RawProblem> fractionApp(Random& random) {
  auto templates = FRACTION_APP_TEMPLATES();
  std::vector<long long> totals;
  // One total is drawn per template, in table order and before the choice, so the calls made here
  // do not depend on which template is used. Skipping the unused ones would change the sequence of
  // draws.
  for (const auto& frame : templates) totals.push_back(pick(random, frame.totals));
  auto which =
      static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(templates.size()) - 1));
  const auto& frame = templates[which];
  // The index selects the total drawn for this very template, which must be a multiple of its
  // denominator for the division in the answer to be exact.
  long long total = totals[which];
  std::string unit = frame.unit;
  std::string verb = frame.verb;
  return problem(std::string(frame.thing) + "共 " + str(total) + " " + unit + "，第一天" + verb +
                     "全部的 1/" + str(frame.denominator) + "，" + verb + "多少" + unit + "？",
                 str(total / frame.denominator) + " " + unit);
}

// Dividing the used amount by the fraction is done as times denominator, then by numerator: 12
// tons as 3/5 give 60 / 3 = 20. Used amounts must be multiples of the numerator for a whole
// answer.
std::optional<RawProblem> fractionDiv(Random& random) {
  const auto& frame = pick(random, FRACTION_DIV_TEMPLATES());
  long long used = pick(random, frame.usedAmounts);
  return problem("一堆煤用去 " + str(frame.numerator) + "/" + str(frame.denominator) + " 正好是 " +
                     str(used) + " 吨，这堆煤共有多少吨？",
                 str(used * frame.denominator / frame.numerator) + " 吨");
}

// The coin changes only the sign printed inside the brackets; the square removes it, so the answer
// uses the positive base. Both (-3)² + |-4| and (3)² + |-4| are 13.
std::optional<RawProblem> rationalMix(Random& random) {
  auto base = randInt(random, 2, 5);
  auto inner = randInt(random, 1, 6);
  bool negative = coin(random);
  return problem("计算：(" + str(negative ? -base : base) + ")² + |-" + str(inner) + "| = ?",
                 str(base * base + inner));
}

// The numbers n, n + 1 and n + 2 add up to 3n + 3, so a smallest number of 5 shows a sum of 18.
std::optional<RawProblem> consecutive(Random& random) {
  auto smallest = randInt(random, 5, 20);
  return problem("三个连续整数的和是 " + str(3 * smallest + 3) + "，其中最小的一个是多少？",
                 str(smallest));
}

std::optional<RawProblem> supplement(Random& random) {
  // The upper limit of 80 keeps the complement at 10° or more, so one draw serves both questions.
  // An angle of 40 is shown as a supplement of 140 or a complement of 50.
  auto angle = randInt(random, 15, 80);
  std::string question = coin(random) ? "一个角的补角是 " + str(180 - angle) + "°，这个角是多少度？"
                                      : "一个角的余角是 " + str(90 - angle) + "°，这个角是多少度？";
  return problem(std::move(question), str(angle) + "°");
}

std::optional<RawProblem> linearEq(Random& random) {
  auto a = randInt(random, 2, 9);
  auto x = randInt(random, 2, 15);
  // The constant may be negative or zero, so signedTerm prints its sign. The right side can drop
  // below zero as well: a = 2, x = 2 and b = -9 show 2x - 9 = -5.
  auto b = randInt(random, -9, 9);
  return problem("解方程：" + str(a) + "x " + signedTerm(b) + " = " + str(a * x + b) + "，x = ?",
                 str(x));
}

std::optional<RawProblem> eqSystem(Random& random) {
  auto x = randInt(random, 3, 12);
  auto y = randInt(random, 2, 12);
  // Equal values are moved apart so that the difference shown is never 0. As x is at least 3, y
  // stays at 2 or more; y may still exceed x and make the difference negative.
  if (y == x) y = x - 1;
  return problem("方程组 x + y = " + str(x + y) + "，x - y = " + str(x - y) + " 中，x 的值是多少？",
                 str(x));
}

// At x = 0 the answer is just the constant, which may be negative.
std::optional<RawProblem> linearFn(Random& random) {
  auto k = randInt(random, 2, 5);
  auto b = randInt(random, -5, 9);
  auto x = randInt(random, 0, 10);
  return problem(
      "已知 y = " + str(k) + "x " + signedTerm(b) + "，当 x = " + str(x) + " 时，y 的值是多少？",
      str(k * x + b));
}

std::optional<RawProblem> pythagoras(Random& random) {
  const auto& row = pick(random, RIGHT_TRIANGLE_ROWS());
  // Heads asks for the hypotenuse; otherwise the first leg and the hypotenuse are given and the
  // second leg is asked for. Both answers are read from the row, so it must be a true right
  // triangle such as 3, 4, 5.
  if (coin(random)) {
    return problem("直角三角形的两条直角边分别为 " + str(row.legA) + " 和 " + str(row.legB) +
                       "，斜边长是多少？",
                   str(row.hypotenuse));
  }
  return problem("直角三角形一条直角边为 " + str(row.legA) + "，斜边为 " + str(row.hypotenuse) +
                     "，另一条直角边长是多少？",
                 str(row.legB));
}

// (x − r1)(x − r2) = x² − (r1 + r2)x + r1·r2.
std::optional<RawProblem> quadRoot(Random& random) {
  // The minus and plus signs are fixed text in the question, so both roots have to be positive.
  // Roots 2 and 5 show x² - 7x + 10 = 0.
  const auto& row = pick(random, ROOT_PAIR_ROWS());
  bool larger = coin(random);
  return problem("方程 x² - " + str(row.smaller + row.larger) + "x + " +
                     str(row.smaller * row.larger) + " = 0 的" + (larger ? "较大" : "较小") +
                     "根是多少？",
                 str(larger ? row.larger : row.smaller));
}

std::optional<RawProblem> diceProb(Random& random) {
  const auto& row = pick(random, DICE_EVENT_ROWS());
  // The probability counts listed faces out of six, so a face listed twice would count twice.
  // Three faces are passed on as 3 over 6.
  long long favourable = static_cast<long long>(row.faces.size());
  return problem(std::string("掷一枚均匀骰子，朝上点数") + row.event + "的概率是多少？",
                 fracStr(favourable, 6));
}

// Areas of similar figures scale with the square of the ratio.
std::optional<RawProblem> similar(Random& random) {
  // Consecutive numbers share no factor and neither do their squares, so both ratios are already
  // in lowest terms: 2:3 leads to 4:9.
  auto k = pick(random, {2, 3, 4});
  return problem("△ABC 与 △DEF 的相似比为 " + str(k) + ":" + str(k + 1) +
                     "，它们的面积比是多少？（写成 a:b 形式）",
                 str(k * k) + ":" + str((k + 1) * (k + 1)));
}

// angle/360 × 3.14 × r², counted in hundredths.
std::optional<RawProblem> sector(Random& random) {
  const auto& row = pick(random, SECTOR_ROWS());
  // The division by 360 comes last to keep precision: 90° and radius 2 give 314 × 4 × 90 / 360 =
  // 314 hundredths, or 3.14. A remainder would be cut off, so rows need to divide evenly.
  long long areaHundredths = 314LL * row.radius * row.radius * row.angle / 360;
  return problem("圆心角为 " + str(row.angle) + "°、半径为 " + str(row.radius) +
                     " 的扇形面积是多少？（π 取 3.14）",
                 decStr(areaHundredths, 100));
}

std::optional<RawProblem> quadraticVertex(Random& random) {
  // Only even values are listed, which makes -b / 2 exact, and 0 is left out so the x term never
  // vanishes. With b = -6 the vertex lies at x = 3; c shifts the curve vertically and has no
  // effect on the answer.
  auto b = pick(random, {-8, -6, -4, -2, 2, 4, 6, 8});
  auto c = randInt(random, -9, 9);
  return problem(
      "二次函数 y = x² " + signedTerm(b) + "x " + signedTerm(c) + " 的图象顶点横坐标是多少？",
      str(-b / 2));
}

}  // namespace quillo::bank::classic
