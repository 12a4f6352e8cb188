// The mathematics subject engine: the grade registry and its editions.
#include <utility>
#include <vector>

#include "generators/math/answer_forms.h"
#include "generators/math/math_generators.h"
#include "generators/math/math_problems.h"
#include "generators/math/math_tables.h"
#include "generators/math/secondary_answers.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"
#include "generators/math/upper_primary_generators.h"
#include "generators/shared/edition_table.h"
#include "generators/shared/table_draw.h"

namespace quillo::math {

namespace {

// Every problem carries the other exact forms its answer may be written in.
Generator accepting(Generator generate) {
  // The closure takes over the generator it was given, so the wrapped function stays usable after
  // this call has returned. It has the same signature as a bare generator, which lets wrapped and
  // unwrapped entries stand side by side in the table of mathGrades().
  return [generate = std::move(generate)](Random& random) {
    // The problem is drawn first, then withAcceptedForms() reads its finished answer text and
    // overwrites `accepted` and `orderFree`, so values a generator put in those two fields do not
    // survive. The wrapper makes no draws itself: a given state of `random` leads to the same
    // question with or without it. An answer "±6" leaves with accepted {"+-6"} and orderFree
    // false, "{1, 2}" with no alternatives but orderFree true, and "42" with no alternatives and
    // orderFree false.
    return withAcceptedForms(generate(random));
  };
}

// Builds the whole registry, g1 to g12, as one literal table. A row gives a key, a label, a
// generator, a number and an answer kind, matched by position, so the number is written out even
// where it is 1: the kind after it could not be given otherwise. Rows of g1 to g6 store their
// generators bare, while those of g7 to g12 go through accepting(). A new row in the upper grades
// needs the same wrapping, or its problems keep whatever `accepted` and `orderFree` the generator
// left.
std::vector<GradeEntry> mathGrades() {
  // Keys may repeat across grades: "unit" stands in g2 and g3 with different generators, and
  // "trigValue" in g9 and g10 with different rows, the acute angles first and the full basic table
  // a year later. The drawFrom() calls run while this table is being built, not at each draw.
  // acuteTrigValues() returns a view into a static vector, so its rows stay valid after this
  // function returns. The kind has to agree with the form the generator writes: polyMul is
  // "expression:expanded", while factorize is "expression:factored".
  return {
      gradeOf("g1",
              {
                  {"addSub10", "10以内加减法", g1AddSub10, 1, "number"},
                  {"carryAdd", "20以内进位加", g1CarryAdd, 1, "number"},
                  {"borrowSub", "20以内退位减", g1BorrowSub, 1, "number"},
                  {"noCarry20", "20以内不进位不退位", g1NoCarry20, 1, "number"},
                  {"chain", "连加连减/加减混合", g1Chain, 1, "number"},
                  {"compare", "比大小（填>< =）", g1Compare, 1, COMPARISON_KIND},
                  {"addSubStory", "加减法应用题", g1AddSubStory, 2, "quantity"},
              }),
      gradeOf("g2",
              {
                  {"addSub100", "100以内加减法", g2AddSub100, 1, "number"},
                  {"chain100", "100以内连加连减", g2Chain100, 1, "number"},
                  {"tableMul", "表内乘法", g2TableMul, 1, "number"},
                  {"tableDiv", "表内除法", g2TableDiv, 1, "number"},
                  {"mulAddSub", "乘加乘减", g2MulAddSub, 1, "number"},
                  {"times", "倍数认识", g2Times, 1, "number"},
                  {"unit", "单位换算（米/厘米、时/分）", g2Unit, 1, "quantity"},
                  {"mulDivStory", "乘除法应用题", g2MulDivStory, 2, "quantity"},
              }),
      gradeOf("g3",
              {
                  {"addSub", "万以内加减法", g3AddSub, 1, "number"},
                  {"mul1Digit", "多位数乘一位数", g3Mul1Digit, 1, "number"},
                  {"mul2by2", "两位数乘两位数", g3Mul2by2, 1, "number"},
                  {"div1Digit", "多位数除以一位数", g3Div1Digit, 1, "number"},
                  {"divRemainder", "有余数除法", g3DivRemainder, 1, REMAINDER_KIND},
                  {"sameDen", "同分母分数加减", g3SameDenFraction, 1, "number:fraction"},
                  {"perimeterArea", "周长与面积", g3PerimeterArea, 1, "quantity"},
                  {"unit", "单位换算（千米/千克/年月）", g3Unit3, 1, "quantity"},
                  {"stepStory", "两步应用题", g3StepStory, 2, "quantity"},
              }),
      gradeOf("g4",
              {
                  {"mul2Digit", "三位数乘两位数", g4Mul2Digit, 1, "number"},
                  {"div2Digit", "除数两位数的除法", g4Div2Digit, 1, "number"},
                  {"decimalAddSub", "小数加减法", g4DecimalAddSub, 1, "number"},
                  {"mixedOps", "四则混合运算", g4MixedOps, 1, "number"},
                  {"simplifyCalc", "简便运算（凑整）", g4SimplifyCalc, 1, "number"},
                  {"decimalShift", "小数点移动", g4DecimalShift, 1, "number"},
                  {"triangleAngle", "三角形内角和", g4TriangleAngle, 1, "quantity"},
                  {"routeWork", "行程与归一", g4RouteWork, 2, "quantity"},
              }),
      gradeOf("g5",
              {
                  {"decimalMul", "小数乘法", g5DecimalMul, 1, "number"},
                  {"decimalDiv", "小数除法", g5DecimalDiv, 1, "number"},
                  {"decimalMixed", "小数混合运算", g5DecimalMixed, 1, "number"},
                  {"equation", "简易方程", g5Equation, 1, "solutions"},
                  {"equation2", "稍复杂方程", g5Equation2, 1, "solutions"},
                  {"polygonArea", "多边形面积", g5PolygonArea, 1, "quantity"},
                  {"gcdLcm", "因数倍数（最大公因/最小公倍）", g5GcdLcm, 1, "number"},
                  {"simplifyFrac", "约分（最简分数）", g5SimplifyFrac, 1, "number:fraction"},
                  {"fracDecimal", "分数小数互化", g5FracDecimal, 1, "number"},
                  {"fracStory", "分数应用题", g5FracStory, 2, "quantity"},
              }),
      gradeOf("g6",
              {
                  {"fracMul", "分数乘法", g6FractionMul, 1, "number"},
                  {"fracDiv", "分数除法", g6FractionDiv, 1, "number"},
                  {"fracAddSub", "异分母分数加减", g6FractionAddSub, 1, "number"},
                  {"fractionOf", "求一个数的几分之几", g6FractionOf, 1, "number"},
                  {"percent", "百分数", g6Percent, 1, "number"},
                  {"ratio", "化简比", g6SimplifyRatio, 1, RATIO_KIND},
                  {"ratioCalc", "求比值/按比分配", g6RatioCalc, 1, "number"},
                  {"circle", "圆的周长与面积", g6Circle, 1, "quantity"},
                  {"percentStory", "百分数应用题", g6PercentStory, 2, "quantity"},
              }),
      gradeOf(
          "g7",
          {
              {"rationalAddSub", "有理数加减", accepting(g7RationalAddSub), 1, "number"},
              {"rationalMulDiv", "有理数乘除", accepting(g7RationalMulDiv), 1, "number"},
              {"power", "有理数乘方", accepting(g7Power), 1, "number"},
              {"absCalc", "绝对值化简", accepting(g7AbsCalc), 1, "number"},
              {"sciNotation", "科学记数法", accepting(g7SciNotation), 1, "number"},
              {"squareCubeRoot", "平方根与立方根", accepting(g7SquareCubeRoot), 1, "number"},
              {"combineTerms", "合并同类项", accepting(g7CombineTerms), 1, "expression:expanded"},
              {"bracketSimplify", "去括号（整式加减）", accepting(g7BracketSimplify), 1,
               "expression:expanded"},
              {"linearEq", "一元一次方程", accepting(g7LinearEq), 1, "solutions"},
              {"compAngle", "余角与补角", accepting(g7CompAngle), 1, "quantity"},
              {"linearApp", "方程应用题", accepting(g7LinearApp), 2, "quantity"},
              {"rationalMixed", "有理数混合运算", accepting(g7RationalMixed), 2, "number"},
          }),
      gradeOf("g8",
              {
                  {"powerRules", "幂的运算", accepting(g8PowerRules), 1, "number"},
                  {"polyMul", "整式乘法", accepting(g8PolyMul), 1, "expression:expanded"},
                  {"factorize", "因式分解（十字相乘）", accepting(g8Factorize), 1,
                   "expression:factored"},
                  {"factorCommon", "因式分解（提公因式）", accepting(g8FactorCommon), 1,
                   "expression:factored"},
                  {"formulaFactor", "因式分解（公式法）", accepting(g8FormulaFactor), 1,
                   "expression:factored"},
                  {"simplifyFracVar", "分式约分", accepting(g8SimplifyFracVar), 1, "expression"},
                  {"simplifyRadical", "二次根式化简", accepting(g8SimplifyRadical), 1, "number"},
                  {"radicalMulDiv", "二次根式乘除", accepting(g8RadicalMulDiv), 1, "number"},
                  {"pythagoras", "勾股定理", accepting(g8Pythagoras), 1, "number"},
                  {"average", "平均数", accepting(g8Average), 1, "number"},
                  {"linearSystem", "方程组与函数", accepting(g8LinearSystem), 2, "number"},
              }),
      gradeOf("g9",
              {
                  {"quadratic", "一元二次方程", accepting(g9Quadratic), 1, "solutions"},
                  {"vieta", "根与系数（韦达定理）", accepting(g9Vieta), 1, "number"},
                  {"vertex", "二次函数顶点", accepting(g9Vertex), 1, "number"},
                  {"trigValue", "锐角三角函数", accepting(drawFrom(acuteTrigValues(), trigValue)),
                   1, "number"},
                  {"radicalOps", "二次根式运算", accepting(g9RadicalOps), 1, "number"},
                  {"probability", "概率初步", accepting(g9Probability), 1, "number"},
                  {"quadApp", "二次函数应用", accepting(g9QuadApp), 2, "quantity"},
              }),
      gradeOf("g10",
              {
                  {"setOps", "集合运算", accepting(g10SetOps), 1, "list"},
                  {"domain", "函数定义域", accepting(g10Domain), 1, "interval"},
                  {"funcEval", "函数求值", accepting(g10FuncEval), 1, "number"},
                  {"exponent", "指数运算", accepting(g10Exponent), 1, "number"},
                  {"log", "对数运算", accepting(g10Log), 1, "number"},
                  {"trigValue", "三角函数求值",
                   accepting(drawFrom(SECONDARY_TRIG_BASIC(), trigValue)), 1, "number"},
                  {"vectorDot", "平面向量点积", accepting(g10VectorDot), 1, "number"},
                  {"funcApp", "函数与指数应用", accepting(g10FuncApp), 2, "number"},
              }),
      gradeOf(
          "g11",
          {
              {"arithSeq", "等差数列", accepting(g11ArithmeticSeq), 1, "number"},
              {"geomSeq", "等比数列", accepting(g11GeometricSeq), 1, "number"},
              {"permComb", "排列组合", accepting(g11PermComb), 1, "number"},
              {"derivative", "导数运算", accepting(g11Derivative), 1, "expression"},
              {"tangentSlope", "导数几何意义（切线斜率）", accepting(g11TangentSlope), 1, "number"},
              {"expectedValue", "离散型随机变量期望", accepting(g11ExpectedValue), 1, "number"},
              {"indepProb", "独立事件概率", accepting(g11IndepProb), 1, "number"},
              {"seqApp", "数列综合", accepting(g11SeqApp), 2, "number"},
              {"derivativeApp", "导数应用", accepting(g11DerivativeApp), 3, "interval"},
          }),
      gradeOf("g12",
              {
                  {"complex", "复数运算", accepting(g12Complex), 1, "number"},
                  {"complexModulus", "复数的模", accepting(g12ComplexModulus), 1, "number"},
                  {"binomial", "二项式定理", accepting(g12Binomial), 1, "number"},
                  {"trigInduced", "诱导公式求值",
                   accepting(drawFrom(SECONDARY_TRIG_INDUCED(), trigValue)), 1, "number"},
                  {"seqMid", "等差/等比中项", accepting(g12SeqMid), 1, "number"},
                  {"logChain", "对数恒等式链", accepting(g12LogChain), 1, "number"},
                  {"criticalPoint", "导数与极值点", accepting(g12CriticalPoint), 1, "solutions"},
                  {"geoAnalytic", "解析几何", accepting(g12GeoAnalytic), 3, "number"},
                  {"statApp", "概率统计", accepting(g12StatApp), 2, "number"},
              }),
  };
}

}  // namespace

// Hands out the single engine that combines the grade table above with the edition tables. The
// work happens on the first call, so the cost of building all twelve grades falls there and not at
// program start.
const SubjectEngine& mathProblems() {
  // A local static is initialised once, even if several threads arrive together. mathGrades() and
  // editionPlans() are arguments of the same call, so C++ leaves their order open and neither may
  // depend on the other having run. The tables are read at this point only; the engine is const
  // and is not rebuilt later.
  static const SubjectEngine engine =
      makeSubjectEngine(mathGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  // The reference stays valid until static objects are destroyed at exit, so callers can hold on
  // to it without copying the engine.
  return engine;
}

}  // namespace quillo::math
