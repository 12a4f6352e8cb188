#include "engine/grading.h"

#include <gtest/gtest.h>

#include "engine/unit_spellings.h"
#include "tests/support/commands.h"

namespace quillo {
namespace {

struct GradingCase {
  const char* expected;
  const char* input;
  bool right;
};

QuizItem itemOf(const char* type, const char* answer) {
  QuizItem item;
  item.type = type;
  item.answer = answer;
  return item;
}

// Every verdict goes through the check_answer command, as the page asks it.
bool checkedRight(const GradingCase& c) {
  api::Json item{{"type", "blank"}, {"answer", c.expected}};
  return testing::callOk("check_answer", {{"item", item}, {"user", c.input}})
      .at("correct")
      .get<bool>();
}

TEST(FillInGrading, FollowsTheLenientRules) {
  const GradingCase cases[] = {
      {"3", "\u30003\u3000", true},
      {"(1)", "（1）", true},
      {"apple", "Apple.", true},
      {"hello", "Hello!?", true},
      {"x = 7", "x  =  7", true},
      {"tiān", "tian", true},
      {"tiān", "Tian", true},
      {"tiān", "tián", false},
      {"lǒng", "lòng", false},
      {"lǜ", "lv", true},
      {"lǜ", "lü", false},
      {"nǐ hǎo", "ni hao", true},
      {"nǐ hǎo", "nihao", true},
      {"nǐ hǎo", "nǐ hao", false},
      {"ice-cream", "icecream", true},
      {"don't", "dont", true},
      {"16 平方厘米", "16", true},
      {"16 平方厘米", "17", false},
      {"20%", "20", true},
      {"3.6", "3", false},
      {"158", "15", false},
      {"2/3", "2/", false},
      {"-12", "-1", false},
      // Spacing around a number or "=" carries no meaning; full-width digits are digits.
      {"16 平方厘米", "16平方厘米", true},
      {"x = 7", "x=7", true},
      {"3", "３", true},
      {"120", "１２０", true},
      {"1640 年", "1640年", true},
      {"23 对", "23对", true},
      {"960 万平方千米", "960万平方千米", true},
      {"公元前 221 年", "公元前221年", true},
      {"公元前 221 年", "公元前222年", false},
      // The remainder forms of the textbooks.
      {"6 余 4", "6余4", true},
      {"6 余 4", "6……4", true},
      {"6 余 4", "6...4", true},
      {"6 余 4", "6…4", true},
      {"6 余 4", "6余5", false},
      {"6 余 4", "6.4", false},
      // Powers typed with ^ and products with *.
      {"3×10⁸ m/s", "3×10^8 m/s", true},
      {"3×10⁸ m/s", "3*10^8 m/s", true},
      {"1.0×10³ kg/m³", "1.0×10^3 kg/m^3", true},
      {"3×10⁸ m/s", "3×10^9 m/s", false},
      {"6.02×10²³", "6.02x10^23", true},
      // Chemical formulas typed without subscripts.
      {"H₂SO₄", "H2SO4", true},
      {"H₂SO₄", "H2SO3", false},
      {"2 : 1", "2:1", true},
      // Dash forms.
      {"35℃—42℃", "35℃-42℃", true},
      {"35℃—42℃", "35℃~42℃", true},
      {"35℃—42℃", "35℃—40℃", false},
      {"秦岭—淮河", "秦岭淮河", true},
      {"秦岭—淮河", "秦岭-淮河", true},
      {"细胞→组织→器官→系统→人体", "细胞->组织->器官->系统->人体", true},
      {"细胞→组织→器官→系统→人体", "细胞->器官->组织->系统->人体", false},
      // Punctuation inside a fixed phrase, title marks.
      {"上北下南，左西右东", "上北下南左西右东", true},
      {"上北下南，左西右东", "上北下南 左西右东", true},
      {"上北下南，左西右东", "上南下北左西右东", false},
      {"《朝花夕拾》", "朝花夕拾", true},
      // One unit, many spellings.
      {"72 千米/小时", "72 千米/时", true},
      {"72 千米/小时", "72 km/h", true},
      {"72 千米/小时", "72km/h", true},
      {"72 千米/小时", "72 米/秒", false},
      {"72 千米/小时", "72", true},
      // A dropped variable, imaginary unit or 万/亿 is a different answer.
      {"15x²", "15", false},
      {"2a²", "2", false},
      {"3i", "3", false},
      {"5 - i", "5", false},
      {"2 + 3i", "2", false},
      {"4 万千米", "4", false},
      {"960 万平方千米", "960", false},
      {"4 万千米", "4万千米", true},
      // A leading number alone is not the answer when the tail is part of the value.
      {"5 余 2", "5", false},
      {"1:500000", "1", false},
      {"1：500000", "1", false},
      {"3×10⁸ m/s", "3", false},
      {"35℃—42℃", "35", false},
      {"6 ÷ 2", "6", false},
      {"110°", "110", true},
      {"16 cm²", "16", true},
      {"9.8 m/s²", "9.8", true},
      {"5 余 2", "5 余 2", true},
      {"-3 ℃", "-3", true},
      {"", "", false},
      {"3", "   ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkedRight(c), c.right)
        << "expected \"" << c.expected << "\", typed \"" << c.input << "\"";
  }
}

TEST(FillInGrading, AcceptsListedAlternativesAndSetsInAnyOrder) {
  QuizItem iodine = itemOf("blank", "碘液");
  iodine.accepted = {"碘"};
  EXPECT_TRUE(checkAnswer(iodine, "碘"));
  EXPECT_TRUE(checkAnswer(iodine, "碘液"));
  EXPECT_FALSE(checkAnswer(iodine, "淀粉"));

  QuizItem ports = itemOf("blank", "广州、厦门、福州、宁波、上海");
  ports.orderFree = true;
  for (const char* typed : {"上海、宁波、福州、厦门、广州", "宁波，上海，广州，厦门，福州",
                            "厦门 广州 福州 宁波 上海", "广州,厦门,福州,宁波,上海"}) {
    EXPECT_TRUE(checkAnswer(ports, typed)) << typed;
  }
  for (const char* typed : {"广州、厦门、福州、宁波", "广州、厦门、福州、宁波、上海、天津",
                            "广州、广州、福州、宁波、上海"}) {
    EXPECT_FALSE(checkAnswer(ports, typed)) << typed;
  }
  QuizItem roots = itemOf("blank", "{3, 7}");
  roots.orderFree = true;
  EXPECT_TRUE(checkAnswer(roots, "{7, 3}"));
  EXPECT_TRUE(checkAnswer(roots, "7, 3"));
  EXPECT_FALSE(checkAnswer(roots, "{7, 4}"));

  // Without the mark, order counts.
  ports.orderFree = false;
  EXPECT_FALSE(checkAnswer(ports, "上海、宁波、福州、厦门、广州"));
  // Choice items stay strict, alternatives or not.
  QuizItem choice = itemOf("choice", "碘液");
  choice.accepted = {"碘"};
  EXPECT_FALSE(checkAnswer(choice, "碘"));
}

// Every row of the unit table, whichever a teacher adds: the spelling and its
// canonical form answer each other after a number, and the number alone still
// answers (a canonical spelling in Latin letters must be a Latin unit too).
TEST(FillInGrading, EveryUnitSpellingAnswersItsCanonicalFormAndTheBareNumber) {
  for (const auto& unit : UNIT_SPELLINGS()) {
    const std::string spelling = unit.spelling;
    const std::string canonical = unit.canonical;
    SCOPED_TRACE(spelling + " = " + canonical);
    EXPECT_TRUE(isCorrect("3 " + spelling, "3 " + canonical));
    EXPECT_TRUE(isCorrect("3 " + canonical, "3 " + spelling));
    EXPECT_TRUE(isCorrect("3", "3 " + spelling));
    EXPECT_FALSE(isCorrect("4 " + canonical, "3 " + spelling));
  }
}

TEST(StrictGrading, ChoiceAndJudgeNeedTheWholeAnswer) {
  EXPECT_FALSE(checkAnswer(itemOf("choice", "16 平方厘米"), "16"));
  EXPECT_TRUE(checkAnswer(itemOf("choice", "16 平方厘米"), " 16 平方厘米 "));
  EXPECT_TRUE(checkAnswer(itemOf("choice", "Apple"), "apple"));
  EXPECT_FALSE(checkAnswer(itemOf("choice", "tiān"), "tian"));
  EXPECT_TRUE(checkAnswer(itemOf("judge", "对"), "对"));
  EXPECT_FALSE(checkAnswer(itemOf("judge", "对"), "错"));
  for (const char* type : {"blank", "choice", "judge"}) {
    EXPECT_FALSE(checkAnswer(itemOf(type, "对"), "")) << type;
    EXPECT_FALSE(checkAnswer(itemOf(type, "对"), " \t\u3000")) << type;
  }
}

TEST(Norm, FoldsTrimsAndLowersAsDocumented) {
  const std::pair<const char*, const char*> cases[] = {
      {"?!", "?!"},
      {"  A\t\tB  ", "a b"},
      {"你好。", "你好"},
      {"Hi !", "hi "},
      {"“Yes”，‘no’：（ok）、？", "\"yes\",'no':(ok),"},
      {"《书》；ＡＢ", "《书》；ａｂ"},
      {"ÀÉ", "àé"},
      {"İ", "i\u0307"},  // the full mapping, not a locale's
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(norm(input), expected) << input;
}

TEST(StarFor, BoundsAreInclusive) {
  const std::pair<double, int> cases[] = {{1.0, 3}, {0.9, 3}, {27.0 / 30, 3}, {0.8999, 2},
                                          {0.7, 2}, {0.5, 1}, {0.49, 0},      {0.0, 0}};
  for (const auto& [accuracy, stars] : cases) EXPECT_EQ(starFor(accuracy), stars) << accuracy;
}

}  // namespace
}  // namespace quillo
