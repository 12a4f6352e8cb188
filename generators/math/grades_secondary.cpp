#include <utility>

#include "generators/math/math_grades.h"
#include "generators/math/secondary_generators.h"

namespace quillo::math {

namespace {

GradeEntry grade(const std::string& value, std::vector<TypeEntry> types) {
  GradeEntry entry = gradeShell(value);
  entry.types = std::move(types);
  return entry;
}

}  // namespace

std::vector<GradeEntry> secondaryGrades() {
  return {
      grade("g7",
            {
                {"rationalAddSub", "有理数加减", g7RationalAddSub},
                {"rationalMulDiv", "有理数乘除", g7RationalMulDiv},
                {"power", "有理数乘方", g7Power},
                {"absCalc", "绝对值化简", g7AbsCalc},
                {"sciNotation", "科学记数法", g7SciNotation},
                {"squareCubeRoot", "平方根与立方根", g7SquareCubeRoot},
                {"combineTerms", "合并同类项", g7CombineTerms},
                {"bracketSimplify", "去括号（整式加减）", g7BracketSimplify},
                {"linearEq", "一元一次方程", g7LinearEq},
                {"compAngle", "余角与补角", g7CompAngle},
                {"linearApp", "方程应用题", g7LinearApp, 2},
                {"rationalMixed", "有理数混合运算", g7RationalMixed, 2},
            }),
      grade("g8",
            {
                {"powerRules", "幂的运算", g8PowerRules},
                {"polyMul", "整式乘法", g8PolyMul},
                {"factorize", "因式分解（十字相乘）", g8Factorize},
                {"factorCommon", "因式分解（提公因式）", g8FactorCommon},
                {"formulaFactor", "因式分解（公式法）", g8FormulaFactor},
                {"simplifyFracVar", "分式约分", g8SimplifyFracVar},
                {"simplifyRadical", "二次根式化简", g8SimplifyRadical},
                {"radicalMulDiv", "二次根式乘除", g8RadicalMulDiv},
                {"pythagoras", "勾股定理", g8Pythagoras},
                {"average", "平均数", g8Average},
                {"linearSystem", "方程组与函数", g8LinearSystem, 2},
            }),
      grade("g9",
            {
                {"quadratic", "一元二次方程", g9Quadratic},
                {"vieta", "根与系数（韦达定理）", g9Vieta},
                {"vertex", "二次函数顶点", g9Vertex},
                {"trigValue", "锐角三角函数", g9TrigValue},
                {"radicalOps", "二次根式运算", g9RadicalOps},
                {"probability", "概率初步", g9Probability},
                {"quadApp", "二次函数应用", g9QuadApp, 2},
            }),
      grade("g10",
            {
                {"setOps", "集合运算", g10SetOps},
                {"domain", "函数定义域", g10Domain},
                {"funcEval", "函数求值", g10FuncEval},
                {"exponent", "指数运算", g10Exponent},
                {"log", "对数运算", g10Log},
                {"trigValue", "三角函数求值", g10TrigValue},
                {"vectorDot", "平面向量点积", g10VectorDot},
                {"funcApp", "函数与指数应用", g10FuncApp, 2},
            }),
      grade("g11",
            {
                {"arithSeq", "等差数列", g11ArithmeticSeq},
                {"geomSeq", "等比数列", g11GeometricSeq},
                {"permComb", "排列组合", g11PermComb},
                {"derivative", "导数运算", g11Derivative},
                {"tangentSlope", "导数几何意义（切线斜率）", g11TangentSlope},
                {"expectedValue", "离散型随机变量期望", g11ExpectedValue},
                {"indepProb", "独立事件概率", g11IndepProb},
                {"seqApp", "数列综合", g11SeqApp, 2},
                {"derivativeApp", "导数应用", g11DerivativeApp, 3},
            }),
      grade("g12",
            {
                {"complex", "复数运算", g12Complex},
                {"complexModulus", "复数的模", g12ComplexModulus},
                {"binomial", "二项式定理", g12Binomial},
                {"trigInduced", "诱导公式求值", g12TrigInduced},
                {"seqMid", "等差/等比中项", g12SeqMid},
                {"logChain", "对数恒等式链", g12LogChain},
                {"criticalPoint", "导数与极值点", g12CriticalPoint},
                {"geoAnalytic", "解析几何", g12GeoAnalytic, 3},
                {"statApp", "概率统计", g12StatApp, 2},
            }),
  };
}

}  // namespace quillo::math
