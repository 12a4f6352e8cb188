// The unit catalogue, laid out as in the "pep" textbooks, one unit per row:
// subject, grade, semester, key, name, engine types, pattern generators.
// An empty list means the unit has no source of that kind; units with neither
// draw only on the fact rows tagged with their key.
#include "engine/curriculum.h"

namespace quillo {

// The table is built on the first call and every later call returns the same object, so references
// to it and its rows stay valid until the program exits. Row order is catalogue order, so a new
// unit belongs at the end of its semester, where it also takes the next free number: "m3b2" is the
// second "下" unit of math g3. Renaming a key would cut off the fact rows tagged with it. The two
// lists hold separate sets of names, so "ratio" may stand in both for one unit. An engine type may
// also serve several units, as "unit" does in m2a3 and m3a6.
const std::vector<CurriculumRow>& curriculumRows() {
  // clang-format off
  static const std::vector<CurriculumRow> rows = {
    {"math", "g1", "上", "m1a1", "10以内数的认识和加减法", {"addSub10", "compare", "chain"}, {}},
    {"math", "g1", "上", "m1a2", "11~20各数的认识", {"noCarry20"}, {}},
    {"math", "g1", "上", "m1a3", "20以内的进位加法", {"carryAdd"}, {}},
    {"math", "g1", "下", "m1b1", "20以内的退位减法", {"borrowSub"}, {}},
    {"math", "g1", "下", "m1b2", "加减法解决问题", {"addSubStory"}, {}},

    {"math", "g2", "上", "m2a1", "100以内的加法和减法", {"addSub100", "chain100"}, {}},
    {"math", "g2", "上", "m2a2", "表内乘法", {"tableMul", "mulAddSub"}, {}},
    {"math", "g2", "上", "m2a3", "长度单位与认识时间", {"unit"}, {}},
    {"math", "g2", "下", "m2b1", "表内除法", {"tableDiv", "mulDivStory"}, {}},
    {"math", "g2", "下", "m2b2", "倍的认识", {"times"}, {}},
    {"math", "g2", "下", "m2b3", "解决问题专题（排队/剩余）", {}, {"lineup", "ropeLeft"}},

    {"math", "g3", "上", "m3a1", "万以内的加法和减法", {"addSub"}, {}},
    {"math", "g3", "上", "m3a2", "多位数乘一位数", {"mul1Digit"}, {}},
    {"math", "g3", "上", "m3a3", "有余数的除法", {"divRemainder"}, {}},
    {"math", "g3", "上", "m3a4", "分数的初步认识", {"sameDen"}, {}},
    {"math", "g3", "上", "m3a5", "长方形和正方形（周长）", {"perimeterArea"}, {}},
    {"math", "g3", "上", "m3a6", "测量与单位换算", {"unit"}, {}},
    {"math", "g3", "上", "m3a7", "和差问题与和倍问题", {}, {"sumDiff", "sumMulti"}},
    {"math", "g3", "下", "m3b1", "除数是一位数的除法", {"div1Digit"}, {}},
    {"math", "g3", "下", "m3b2", "两位数乘两位数", {"mul2by2"}, {}},
    {"math", "g3", "下", "m3b3", "面积", {"perimeterArea"}, {}},
    {"math", "g3", "下", "m3b4", "还原问题", {}, {"restore1"}},

    {"math", "g4", "上", "m4a1", "三位数乘两位数", {"mul2Digit"}, {}},
    {"math", "g4", "上", "m4a2", "除数是两位数的除法", {"div2Digit"}, {}},
    {"math", "g4", "上", "m4a3", "行程问题（相遇/追及）", {}, {"meet", "chase"}},
    {"math", "g4", "上", "m4a4", "年龄问题", {}, {"age"}},
    {"math", "g4", "下", "m4b1", "四则运算", {"mixedOps"}, {}},
    {"math", "g4", "下", "m4b2", "运算定律与简便计算", {"simplifyCalc"}, {}},
    {"math", "g4", "下", "m4b3", "小数的意义和性质", {"decimalShift"}, {}},
    {"math", "g4", "下", "m4b4", "小数的加法和减法", {"decimalAddSub"}, {}},
    {"math", "g4", "下", "m4b5", "三角形（内角和）", {"triangleAngle"}, {}},
    {"math", "g4", "下", "m4b6", "差倍问题", {}, {"diffMulti"}},
    {"math", "g4", "下", "m4b7", "数学广角——鸡兔同笼", {}, {"chickRabbit"}},
    {"math", "g4", "下", "m4b8", "平均数与归一问题", {}, {"average", "normalize1"}},

    {"math", "g5", "上", "m5a1", "小数乘法", {"decimalMul"}, {}},
    {"math", "g5", "上", "m5a2", "小数除法", {"decimalDiv"}, {}},
    {"math", "g5", "上", "m5a3", "小数混合运算", {"decimalMixed"}, {}},
    {"math", "g5", "上", "m5a4", "数学广角——植树问题", {}, {"treeBoth", "treeRound"}},
    {"math", "g5", "上", "m5a5", "盈亏问题", {}, {"profitLoss"}},
    {"math", "g5", "下", "m5b1", "长方体和正方体", {}, {"cubeVol"}},
    {"math", "g5", "下", "m5b2", "因数与倍数", {"gcdLcm"}, {}},
    {"math", "g5", "下", "m5b3", "分数的意义和性质", {"simplifyFrac", "fracDecimal"}, {}},
    {"math", "g5", "下", "m5b4", "分数应用与工程问题", {"fracStory"}, {"fractionApp", "workTogether"}},
    {"math", "g5", "下", "m5b5", "平均速度问题", {}, {"avgSpeed"}},
    {"math", "g5", "下", "m5b6", "还原问题（进阶）", {}, {"restore2"}},

    {"math", "g6", "上", "m6a1", "分数乘法", {"fracMul"}, {"fractionApp"}},
    {"math", "g6", "上", "m6a2", "分数除法与运算", {"fracDiv", "fracAddSub", "fractionOf"}, {}},
    {"math", "g6", "上", "m6a3", "比", {"ratio", "ratioCalc"}, {"ratio"}},
    {"math", "g6", "上", "m6a4", "圆", {"circle"}, {"circleArea"}},
    {"math", "g6", "下", "m6b1", "圆柱与圆锥", {}, {"cylinderVol"}},
    {"math", "g6", "下", "m6b2", "百分数（折扣/浓度/百分率）", {}, {"discount", "discountBack", "attendance", "concentration"}},
    {"math", "g6", "下", "m6b3", "百分数应用与分数除法应用", {"percent", "percentStory"}, {"fractionDiv"}},

    {"math", "g7", "上", "m7a1", "有理数及其运算", {"rationalAddSub", "rationalMulDiv", "power", "absCalc", "sciNotation", "rationalMixed"}, {"rationalMix"}},
    {"math", "g7", "上", "m7a2", "整式的加减", {"combineTerms", "bracketSimplify"}, {}},
    {"math", "g7", "上", "m7a3", "一元一次方程", {"linearEq", "linearApp"}, {"consecutive", "linearEq"}},
    {"math", "g7", "上", "m7a4", "几何图形初步（余角与补角）", {"compAngle"}, {"supplement"}},
    {"math", "g7", "下", "m7b1", "实数（平方根与立方根）", {"squareCubeRoot"}, {}},

    {"math", "g8", "上", "m8a1", "整式的乘法（幂的运算）", {"powerRules", "polyMul"}, {}},
    {"math", "g8", "上", "m8a2", "因式分解", {"factorize", "factorCommon", "formulaFactor"}, {}},
    {"math", "g8", "上", "m8a3", "分式", {"simplifyFracVar"}, {}},
    {"math", "g8", "下", "m8b1", "二次根式", {"simplifyRadical", "radicalMulDiv"}, {}},
    {"math", "g8", "下", "m8b2", "勾股定理", {"pythagoras"}, {"pythagoras"}},
    {"math", "g8", "下", "m8b3", "数据的分析（平均数）", {"average"}, {}},
    {"math", "g8", "下", "m8b4", "方程组与一次函数", {"linearSystem"}, {"eqSystem", "linearFn"}},

    {"math", "g9", "上", "m9a1", "一元二次方程", {"quadratic", "vieta"}, {"quadRoot"}},
    {"math", "g9", "上", "m9a2", "二次函数", {"vertex", "quadApp"}, {"quadraticVertex"}},
    {"math", "g9", "上", "m9a3", "圆（扇形面积）", {}, {"sector"}},
    {"math", "g9", "上", "m9a4", "概率初步", {"probability"}, {"diceProb"}},
    {"math", "g9", "下", "m9b1", "相似三角形", {}, {"similar"}},
    {"math", "g9", "下", "m9b2", "锐角三角函数", {"trigValue"}, {}},
    {"math", "g9", "下", "m9b3", "运算综合", {"radicalOps"}, {}},

    {"physics", "g8", "上", "p8a1", "机械运动（速度）", {"unitConv", "speed"}, {"phSpeed"}},
    {"physics", "g8", "上", "p8a2", "声现象", {"soundLight"}, {}},
    {"physics", "g8", "上", "p8a3", "物态变化", {"phase"}, {}},
    {"physics", "g8", "上", "p8a4", "光现象", {}, {}},
    {"physics", "g8", "上", "p8a5", "质量与密度", {"density", "densityApp"}, {"phDensity"}},
    {"physics", "g8", "下", "p8b1", "压强", {"pressure", "liquidPressure"}, {"phPressure"}},
    {"physics", "g8", "下", "p8b2", "力与运动", {}, {"phGravity"}},
    {"physics", "g8", "下", "p8b3", "功和机械能", {}, {"phWork", "phPower"}},

    {"physics", "g9", "上", "p9a1", "内能与热学", {"thermal", "thermalCommon"}, {}},
    {"physics", "g9", "上", "p9a2", "电流和电路", {"elecCommon"}, {}},
    {"physics", "g9", "上", "p9a3", "欧姆定律", {"ohm"}, {"phOhm"}},
    {"physics", "g9", "下", "p9b1", "电功率与电能", {"power", "electricWork"}, {"phElecPower", "phEnergy"}},
    {"physics", "g9", "下", "p9b2", "生活用电与电与磁", {}, {}},
    {"physics", "g9", "下", "p9b3", "浮力与综合", {"buoyancy", "buoyancyFloat", "elecRange"}, {"phBuoyancy"}},

    {"chemistry", "g9", "上", "c9a1", "走进化学世界（实验基本操作）", {}, {}},
    {"chemistry", "g9", "上", "c9a2", "我们周围的空气", {}, {}},
    {"chemistry", "g9", "上", "c9a3", "物质构成的奥秘", {"element", "valence", "formula"}, {"chMr"}},
    {"chemistry", "g9", "上", "c9a4", "自然界的水", {}, {}},
    {"chemistry", "g9", "上", "c9a5", "化学方程式", {"rxnType", "equationCalc"}, {}},
    {"chemistry", "g9", "上", "c9a6", "碳和碳的氧化物", {}, {}},
    {"chemistry", "g9", "上", "c9a7", "燃料及其利用", {}, {}},
    {"chemistry", "g9", "下", "c9b1", "金属和金属材料", {"metal", "metalAcid"}, {}},
    {"chemistry", "g9", "下", "c9b2", "溶液", {"solution", "dilution"}, {"chMassFraction"}},
    {"chemistry", "g9", "下", "c9b3", "酸和碱", {}, {}},
    {"chemistry", "g9", "下", "c9b4", "盐 化肥", {}, {}},
  };
  // clang-format on
  return rows;
}

}  // namespace quillo
