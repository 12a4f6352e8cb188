// The mathematics subject engine: the grade registry and its editions.
#include "generators/math/math_problems.h"

#include <utility>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/math_grades.h"

namespace quillo::math {

namespace {

// Has the same row layout as upperPrimaryGrades(), but stays local to this file because
// mathGrades() below is its one user.
std::vector<GradeEntry> lowerPrimaryGrades() {
  // The key "unit" occurs in both g2 and g3 with different generators, so a key identifies a type
  // only together with its grade.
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
  };
}

// Joins the bands into one list, g1 first.
std::vector<GradeEntry> mathGrades() {
  std::vector<GradeEntry> grades = lowerPrimaryGrades();
  // The braced list holds function pointers, so both band functions must keep the same signature.
  // Their order here decides the grade order: swapping them would put g7 before g4.
  for (auto band : {upperPrimaryGrades, secondaryGrades}) {
    // The vector returned by band() lives until the loop ends and nobody else sees it, so its
    // entries can be moved out instead of copied.
    for (auto& grade : band()) grades.push_back(std::move(grade));
  }
  return grades;
}

}  // namespace

// The engine is built on the first call and shared by later ones, so the returned reference may be
// kept.
const SubjectEngine& mathProblems() {
  static const SubjectEngine engine = makeSubjectEngine(mathGrades(), mathEditionPlans());
  return engine;
}

}  // namespace quillo::math
