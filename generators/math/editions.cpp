#include "generators/math/math_grades.h"

namespace quillo::math {

// Each plan lists, for the grades it rearranges, the type keys in teaching
// order; a key from another grade moves there through the builder's
// catalogue. Grades not listed keep the base registry's types.
std::vector<EditionPlan> mathEditionPlans() {
  return {
      {"sj",
       "苏教版",
       {},
       {
           {"g2",
            {"addSub100", "chain100", "tableMul", "tableDiv", "divRemainder", "mulAddSub", "times",
             "unit", "mulDivStory"}},
           {"g3",
            {"addSub", "mul1Digit", "mul2by2", "div1Digit", "sameDen", "perimeterArea", "unit",
             "stepStory"}},
       }},
      {"bsd",
       "北师大版",
       {},
       {
           {"g1",
            {"noCarry20", "addSub10", "carryAdd", "borrowSub", "chain", "compare", "addSubStory"}},
           {"g4",
            {"mul2Digit", "div2Digit", "decimalAddSub", "decimalMul", "equation", "mixedOps",
             "simplifyCalc", "decimalShift", "triangleAngle", "routeWork"}},
           {"g5",
            {"gcdLcm", "simplifyFrac", "fracDecimal", "fracStory", "decimalDiv", "decimalMixed",
             "equation2", "polygonArea"}},
       }},
      {"qd",
       "青岛版",
       {},
       {
           {"g5",
            {"decimalMul", "decimalDiv", "decimalMixed", "equation", "equation2", "polygonArea",
             "gcdLcm", "simplifyFrac", "fracDecimal", "fracStory", "circle"}},
           {"g6",
            {"fracMul", "fracDiv", "fracAddSub", "fractionOf", "percent", "ratio", "ratioCalc",
             "percentStory"}},
       }},
  };
}

}  // namespace quillo::math
