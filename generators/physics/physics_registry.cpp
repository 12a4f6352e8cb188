// The physics subject engine: the grade registry and its editions.
#include <vector>

#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_problems.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::physics {

namespace {

// Calculated types name a function from physics_generators.h, while fact types get theirs from
// factsOf, bound to a fact table. A fact type's key is written twice, in the entry and in the
// factsOf call, and the two agree in every row here, so rename them together. No key repeats
// across the five grades, which keeps a key unambiguous when an edition borrows a type from
// another grade. Rows in EDITION_GRADES() refer to types by key, so a renamed key has to be
// followed there too.
std::vector<GradeEntry> physicsGrades() {
  return {
      gradeOf(
          "g8",
          {
              {"unitConv", "单位换算", g8UnitConv, 1, "quantity"},
              {"speed", "速度计算", g8Speed, 1, "quantity"},
              {"density", "密度计算", g8Density, 1, "quantity"},
              {"soundLight", "声光常识", factsOf(SOUND_LIGHT8(), "soundLight", "name"), 1, "term"},
              {"phase", "物态变化", factsOf(PHASE8(), "phase", "name"), 1, "term"},
              {"pressure", "压强计算", g8Pressure, 2, "quantity"},
              {"liquidPressure", "液体压强", g8LiquidPressure, 2, "quantity"},
              {"densityApp", "密度应用", g8DensityApp, 2, "quantity"},
          }),
      gradeOf("g9",
              {
                  {"ohm", "欧姆定律", g9Ohm, 1, "quantity"},
                  {"power", "电功率与电能", g9Power, 1, "quantity"},
                  {"elecCommon", "电学常识", factsOf(ELEC9(), "elecCommon", "name"), 1, "term"},
                  {"thermal", "热量计算", g9Thermal, 1, "quantity"},
                  {"thermalCommon", "热学常识", factsOf(THERMAL9(), "thermalCommon", "name"), 1,
                   "term"},
                  {"buoyancy", "浮力计算", g9Buoyancy, 1, "quantity"},
                  {"electricWork", "电功计算", g9ElectricWork, 2, "quantity"},
                  {"buoyancyFloat", "浮沉状态", g9BuoyancyFloat, 2, "quantity"},
                  {"heatMix", "热平衡", g9HeatMix, 2, "quantity"},
                  {"elecRange", "电学综合", g9ElecRange, 3, "quantity"},
              }),
      gradeOf("g10",
              {
                  {"kinematics", "匀变速运动", g10Kinematics, 1, "quantity"},
                  {"newton", "牛顿第二定律", g10Newton, 1, "quantity"},
                  {"work", "功与功率", g10Work, 1, "quantity"},
                  {"freefall", "自由落体", g10Freefall, 1, "quantity"},
                  {"forceSum", "力的合成", g10ForceSum, 1, "quantity"},
                  {"brake", "刹车问题", g10Brake, 2, "quantity"},
                  {"avgSpeed", "平均速度", g10AvgSpeed, 3, "quantity"},
              }),
      gradeOf("g11",
              {
                  {"field", "电场强度", g11Field, 1, "quantity"},
                  {"circuit", "电路计算", g11Circuit, 1, "quantity"},
                  {"astro", "万有引力与航天", factsOf(ASTRO11(), "astro", "name"), 1, "term"},
                  {"energy", "动能与势能", g11Energy, 1, "quantity"},
                  {"emf", "电磁感应", g11Emf, 2, "quantity"},
                  {"conservation", "机械能守恒", g11Conservation, 3, "quantity"},
              }),
      gradeOf("g12",
              {
                  {"momentum", "动量守恒", g12Momentum, 1, "quantity"},
                  {"atomic", "原子物理", factsOf(ATOMIC12(), "atomic", "name"), 1, "term"},
                  {"optics", "光学与近代物理", g12Optics, 1, "term"},
                  {"recoil", "反冲运动", g12Recoil, 2, "quantity"},
                  {"radiusRatio", "磁场半径比", g12RadiusRatio, 3, "number"},
              }),
  };
}

}  // namespace

// The first call builds the engine and later calls return the same object, so callers may keep the
// reference while the program runs. Initialization of a local static happens once even if several
// threads make the first call together.
const SubjectEngine& physicsProblems() {
  // The grades listed above are the base; the two tables add the other editions as plans. Changing
  // which grades an edition covers is therefore a table edit, while a new type needs an entry in
  // physicsGrades.
  static const SubjectEngine engine =
      makeSubjectEngine(physicsGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::physics
