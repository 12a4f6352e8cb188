// The physics subject engine: the grade registry and its editions.
#include <vector>

#include "generators/physics/physics_generators.h"
#include "generators/physics/physics_problems.h"
#include "generators/physics/physics_tables.h"
#include "generators/shared/edition_table.h"
#include "generators/shared/fact_problem.h"

namespace quillo::physics {

namespace {

std::vector<GradeEntry> physicsGrades() {
  return {
      gradeOf("g8",
              {
                  {"unitConv", "单位换算", g8UnitConv},
                  {"speed", "速度计算", g8Speed},
                  {"density", "密度计算", g8Density},
                  {"soundLight", "声光常识", factsOf(SOUND_LIGHT8(), "soundLight", "name")},
                  {"phase", "物态变化", factsOf(PHASE8(), "phase", "name")},
                  {"pressure", "压强计算", g8Pressure, 2},
                  {"liquidPressure", "液体压强", g8LiquidPressure, 2},
                  {"densityApp", "密度应用", g8DensityApp, 2},
              }),
      gradeOf("g9",
              {
                  {"ohm", "欧姆定律", g9Ohm},
                  {"power", "电功率与电能", g9Power},
                  {"elecCommon", "电学常识", factsOf(ELEC9(), "elecCommon", "name")},
                  {"thermal", "热量计算", g9Thermal},
                  {"thermalCommon", "热学常识", factsOf(THERMAL9(), "thermalCommon", "name")},
                  {"buoyancy", "浮力计算", g9Buoyancy},
                  {"electricWork", "电功计算", g9ElectricWork, 2},
                  {"buoyancyFloat", "浮沉状态", g9BuoyancyFloat, 2},
                  {"heatMix", "热平衡", g9HeatMix, 2},
                  {"elecRange", "电学综合", g9ElecRange, 3},
              }),
      gradeOf("g10",
              {
                  {"kinematics", "匀变速运动", g10Kinematics},
                  {"newton", "牛顿第二定律", g10Newton},
                  {"work", "功与功率", g10Work},
                  {"freefall", "自由落体", g10Freefall},
                  {"forceSum", "力的合成", g10ForceSum},
                  {"brake", "刹车问题", g10Brake, 2},
                  {"avgSpeed", "平均速度", g10AvgSpeed, 3},
              }),
      gradeOf("g11",
              {
                  {"field", "电场强度", g11Field},
                  {"circuit", "电路计算", g11Circuit},
                  {"astro", "万有引力与航天", factsOf(ASTRO11(), "astro", "name")},
                  {"energy", "动能与势能", g11Energy},
                  {"emf", "电磁感应", g11Emf, 2},
                  {"conservation", "机械能守恒", g11Conservation, 3},
              }),
      gradeOf("g12",
              {
                  {"momentum", "动量守恒", g12Momentum},
                  {"atomic", "原子物理", factsOf(ATOMIC12(), "atomic", "name")},
                  {"optics", "光学与近代物理", g12Optics},
                  {"recoil", "反冲运动", g12Recoil, 2},
                  {"radiusRatio", "磁场半径比", g12RadiusRatio, 3},
              }),
  };
}

}  // namespace

const SubjectEngine& physicsProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(physicsGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::physics
