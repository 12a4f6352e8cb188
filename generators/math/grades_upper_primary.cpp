/*
 * Builds the registry rows of g4, g5 and g6, a list of problem types per grade. A row ties a
 * string key and a Chinese label to a generator function, which is stored here and not run. The
 * list goes back by value to mathGrades() in math_problems.cpp, which appends it after g1 to g3.
 */
#include "generators/math/math_grades.h"
#include "generators/math/upper_primary_generators.h"

namespace quillo::math {

// The order of the gradeOf() calls is the order in which the grades reach the registry, since the
// caller appends them as they come.
std::vector<GradeEntry> upperPrimaryGrades() {
  // The last row of each grade gives a trailing 2; the other rows leave that field out and take
  // its default.
  return {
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
  };
}

}  // namespace quillo::math
