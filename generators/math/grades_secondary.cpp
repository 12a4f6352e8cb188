/*
 * Builds the table of topics for grades g7 to g12, pairing each topic's key and Chinese title with
 * the function that makes its problems. Building the table generates no problem: the generators
 * are stored as callables and run later, when a caller passes in its Random. Each one is wrapped
 * on the way in, so a call first makes the raw problem and then passes it through
 * withAcceptedForms. The wrapping is done entry by entry, so a new topic added without it would
 * skip that second step.
 */
#include <utility>

#include "generators/math/math_grades.h"
#include "generators/math/secondary_answers.h"
#include "generators/math/secondary_content.h"
#include "generators/math/secondary_generators.h"

namespace quillo::math {

namespace {

// Every problem carries the other exact forms its answer may be written in.
Generator accepting(Generator generate) {
  // The lambda is returned and outlives this call, so it must own the generator; capturing the
  // parameter by reference would leave it dangling. Moving avoids a second copy, as the parameter
  // is already taken by value. The lambda is not mutable, so the held generator is called as
  // const.
  return [generate = std::move(generate)](Random& random) {
    // The problem is complete before the forms are added, and that step is not handed the random
    // source, so the draws from it are those of the wrapped generator.
    return withAcceptedForms(generate(random));
  };
}

}  // namespace

// Keys are unique only within a grade: "trigValue" stands in both g9 and g10 over different value
// tables, so a lookup needs the grade as well. The table is built anew and returned by value on
// each call.
std::vector<GradeEntry> secondaryGrades() {
  // Most entries name a plain function, while trigValuesOf is called here and its result is the
  // generator, which lets three topics share it with different tables. Entries with a trailing
  // number close each grade's list, though not sorted by it: g12 ends with 3, then 2. Entries
  // without one take the entry type's default.
  return {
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
                  {"trigValue", "锐角三角函数", accepting(trigValuesOf(acuteTrigValues()))},
                  {"radicalOps", "二次根式运算", accepting(g9RadicalOps)},
                  {"probability", "概率初步", accepting(g9Probability)},
                  {"quadApp", "二次函数应用", accepting(g9QuadApp), 2},
              }),
      gradeOf("g10",
              {
                  {"setOps", "集合运算", accepting(g10SetOps)},
                  {"domain", "函数定义域", accepting(g10Domain)},
                  {"funcEval", "函数求值", accepting(g10FuncEval)},
                  {"exponent", "指数运算", accepting(g10Exponent)},
                  {"log", "对数运算", accepting(g10Log)},
                  {"trigValue", "三角函数求值", accepting(trigValuesOf(SECONDARY_TRIG_BASIC()))},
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
      gradeOf(
          "g12",
          {
              {"complex", "复数运算", accepting(g12Complex)},
              {"complexModulus", "复数的模", accepting(g12ComplexModulus)},
              {"binomial", "二项式定理", accepting(g12Binomial)},
              {"trigInduced", "诱导公式求值", accepting(trigValuesOf(SECONDARY_TRIG_INDUCED()))},
              {"seqMid", "等差/等比中项", accepting(g12SeqMid)},
              {"logChain", "对数恒等式链", accepting(g12LogChain)},
              {"criticalPoint", "导数与极值点", accepting(g12CriticalPoint)},
              {"geoAnalytic", "解析几何", accepting(g12GeoAnalytic), 3},
              {"statApp", "概率统计", accepting(g12StatApp), 2},
          }),
  };
}

}  // namespace quillo::math
