// The mathematics subject engine: the grade registry and its editions.
#include <utility>
#include <vector>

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
  return [generate = std::move(generate)](Random& random) {
    return withAcceptedForms(generate(random));
  };
}

std::vector<GradeEntry> mathGrades() {
  return {
      gradeOf("g1",
              {
                  {"addSub10", "10以内加减法", g1AddSub10},
                  {"carryAdd", "20以内进位加", g1CarryAdd},
                  {"borrowSub", "20以内退位减", g1BorrowSub},
                  {"noCarry20", "20以内不进位不退位", g1NoCarry20},
                  {"chain", "连加连减/加减混合", g1Chain},
                  {"compare", "比大小（填>< =）", g1Compare},
                  {"addSubStory", "加减法应用题", g1AddSubStory, 2},
              }),
      gradeOf("g2",
              {
                  {"addSub100", "100以内加减法", g2AddSub100},
                  {"chain100", "100以内连加连减", g2Chain100},
                  {"tableMul", "表内乘法", g2TableMul},
                  {"tableDiv", "表内除法", g2TableDiv},
                  {"mulAddSub", "乘加乘减", g2MulAddSub},
                  {"times", "倍数认识", g2Times},
                  {"unit", "单位换算（米/厘米、时/分）", g2Unit},
                  {"mulDivStory", "乘除法应用题", g2MulDivStory, 2},
              }),
      gradeOf("g3",
              {
                  {"addSub", "万以内加减法", g3AddSub},
                  {"mul1Digit", "多位数乘一位数", g3Mul1Digit},
                  {"mul2by2", "两位数乘两位数", g3Mul2by2},
                  {"div1Digit", "多位数除以一位数", g3Div1Digit},
                  {"divRemainder", "有余数除法", g3DivRemainder},
                  {"sameDen", "同分母分数加减", g3SameDenFraction},
                  {"perimeterArea", "周长与面积", g3PerimeterArea},
                  {"unit", "单位换算（千米/千克/年月）", g3Unit3},
                  {"stepStory", "两步应用题", g3StepStory, 2},
              }),
      gradeOf("g4",
              {
                  {"mul2Digit", "三位数乘两位数", g4Mul2Digit},
                  {"div2Digit", "除数两位数的除法", g4Div2Digit},
                  {"decimalAddSub", "小数加减法", g4DecimalAddSub},
                  {"mixedOps", "四则混合运算", g4MixedOps},
                  {"simplifyCalc", "简便运算（凑整）", g4SimplifyCalc},
                  {"decimalShift", "小数点移动", g4DecimalShift},
                  {"triangleAngle", "三角形内角和", g4TriangleAngle},
                  {"routeWork", "行程与归一", g4RouteWork, 2},
              }),
      gradeOf("g5",
              {
                  {"decimalMul", "小数乘法", g5DecimalMul},
                  {"decimalDiv", "小数除法", g5DecimalDiv},
                  {"decimalMixed", "小数混合运算", g5DecimalMixed},
                  {"equation", "简易方程", g5Equation},
                  {"equation2", "稍复杂方程", g5Equation2},
                  {"polygonArea", "多边形面积", g5PolygonArea},
                  {"gcdLcm", "因数倍数（最大公因/最小公倍）", g5GcdLcm},
                  {"simplifyFrac", "约分（最简分数）", g5SimplifyFrac},
                  {"fracDecimal", "分数小数互化", g5FracDecimal},
                  {"fracStory", "分数应用题", g5FracStory, 2},
              }),
      gradeOf("g6",
              {
                  {"fracMul", "分数乘法", g6FractionMul},
                  {"fracDiv", "分数除法", g6FractionDiv},
                  {"fracAddSub", "异分母分数加减", g6FractionAddSub},
                  {"fractionOf", "求一个数的几分之几", g6FractionOf},
                  {"percent", "百分数", g6Percent},
                  {"ratio", "化简比", g6SimplifyRatio},
                  {"ratioCalc", "求比值/按比分配", g6RatioCalc},
                  {"circle", "圆的周长与面积", g6Circle},
                  {"percentStory", "百分数应用题", g6PercentStory, 2},
              }),
      gradeOf("g7",
              {
                  {"rationalAddSub", "有理数加减", accepting(g7RationalAddSub)},
                  {"rationalMulDiv", "有理数乘除", accepting(g7RationalMulDiv)},
                  {"power", "有理数乘方", accepting(g7Power)},
                  {"absCalc", "绝对值化简", accepting(g7AbsCalc)},
                  {"sciNotation", "科学记数法", accepting(g7SciNotation)},
                  {"squareCubeRoot", "平方根与立方根", accepting(g7SquareCubeRoot)},
                  {"combineTerms", "合并同类项", accepting(g7CombineTerms)},
                  {"bracketSimplify", "去括号（整式加减）", accepting(g7BracketSimplify)},
                  {"linearEq", "一元一次方程", accepting(g7LinearEq)},
                  {"compAngle", "余角与补角", accepting(g7CompAngle)},
                  {"linearApp", "方程应用题", accepting(g7LinearApp), 2},
                  {"rationalMixed", "有理数混合运算", accepting(g7RationalMixed), 2},
              }),
      gradeOf("g8",
              {
                  {"powerRules", "幂的运算", accepting(g8PowerRules)},
                  {"polyMul", "整式乘法", accepting(g8PolyMul)},
                  {"factorize", "因式分解（十字相乘）", accepting(g8Factorize)},
                  {"factorCommon", "因式分解（提公因式）", accepting(g8FactorCommon)},
                  {"formulaFactor", "因式分解（公式法）", accepting(g8FormulaFactor)},
                  {"simplifyFracVar", "分式约分", accepting(g8SimplifyFracVar)},
                  {"simplifyRadical", "二次根式化简", accepting(g8SimplifyRadical)},
                  {"radicalMulDiv", "二次根式乘除", accepting(g8RadicalMulDiv)},
                  {"pythagoras", "勾股定理", accepting(g8Pythagoras)},
                  {"average", "平均数", accepting(g8Average)},
                  {"linearSystem", "方程组与函数", accepting(g8LinearSystem), 2},
              }),
      gradeOf("g9",
              {
                  {"quadratic", "一元二次方程", accepting(g9Quadratic)},
                  {"vieta", "根与系数（韦达定理）", accepting(g9Vieta)},
                  {"vertex", "二次函数顶点", accepting(g9Vertex)},
                  {"trigValue", "锐角三角函数", accepting(drawFrom(acuteTrigValues(), trigValue))},
                  {"radicalOps", "二次根式运算", accepting(g9RadicalOps)},
                  {"probability", "概率初步", accepting(g9Probability)},
                  {"quadApp", "二次函数应用", accepting(g9QuadApp), 2},
              }),
      gradeOf(
          "g10",
          {
              {"setOps", "集合运算", accepting(g10SetOps)},
              {"domain", "函数定义域", accepting(g10Domain)},
              {"funcEval", "函数求值", accepting(g10FuncEval)},
              {"exponent", "指数运算", accepting(g10Exponent)},
              {"log", "对数运算", accepting(g10Log)},
              {"trigValue", "三角函数求值", accepting(drawFrom(SECONDARY_TRIG_BASIC(), trigValue))},
              {"vectorDot", "平面向量点积", accepting(g10VectorDot)},
              {"funcApp", "函数与指数应用", accepting(g10FuncApp), 2},
          }),
      gradeOf("g11",
              {
                  {"arithSeq", "等差数列", accepting(g11ArithmeticSeq)},
                  {"geomSeq", "等比数列", accepting(g11GeometricSeq)},
                  {"permComb", "排列组合", accepting(g11PermComb)},
                  {"derivative", "导数运算", accepting(g11Derivative)},
                  {"tangentSlope", "导数几何意义（切线斜率）", accepting(g11TangentSlope)},
                  {"expectedValue", "离散型随机变量期望", accepting(g11ExpectedValue)},
                  {"indepProb", "独立事件概率", accepting(g11IndepProb)},
                  {"seqApp", "数列综合", accepting(g11SeqApp), 2},
                  {"derivativeApp", "导数应用", accepting(g11DerivativeApp), 3},
              }),
      gradeOf("g12",
              {
                  {"complex", "复数运算", accepting(g12Complex)},
                  {"complexModulus", "复数的模", accepting(g12ComplexModulus)},
                  {"binomial", "二项式定理", accepting(g12Binomial)},
                  {"trigInduced", "诱导公式求值",
                   accepting(drawFrom(SECONDARY_TRIG_INDUCED(), trigValue))},
                  {"seqMid", "等差/等比中项", accepting(g12SeqMid)},
                  {"logChain", "对数恒等式链", accepting(g12LogChain)},
                  {"criticalPoint", "导数与极值点", accepting(g12CriticalPoint)},
                  {"geoAnalytic", "解析几何", accepting(g12GeoAnalytic), 3},
                  {"statApp", "概率统计", accepting(g12StatApp), 2},
              }),
  };
}

}  // namespace

const SubjectEngine& mathProblems() {
  static const SubjectEngine engine =
      makeSubjectEngine(mathGrades(), editionPlans(EDITIONS(), EDITION_GRADES()));
  return engine;
}

}  // namespace quillo::math
