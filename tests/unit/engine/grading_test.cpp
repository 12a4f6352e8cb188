#include "engine/grading.h"

#include <gtest/gtest.h>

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

TEST(FillInGrading, FollowsTheLenientRules) {
  const GradingCase cases[] = {
      {"3", "３", false},
      {"3", "\u30003\u3000", true},
      {"(1)", "（1）", true},
      {"apple", "Apple.", true},
      {"hello", "Hello!?", true},
      {"x = 7", "x=7", false},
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
      {"16 平方厘米", "16平方厘米", false},
      {"16 平方厘米", "17", false},
      {"20%", "20", true},
      {"3.6", "3", false},
      {"158", "15", false},
      {"2/3", "2/", false},
      {"-12", "-1", false},
      // A leading number alone is not the answer when the tail is part of the value.
      {"5 余 2", "5", false},
      {"1:500000", "1", false},
      {"1：500000", "1", false},
      {"3×10⁸ m/s", "3", false},
      {"35℃—42℃", "35", false},
      {"6 ÷ 2", "6", false},
      {"72 千米/小时", "72", true},
      {"110°", "110", true},
      {"16 cm²", "16", true},
      {"9.8 m/s²", "9.8", true},
      {"5 余 2", "5 余 2", true},
      {"-3 ℃", "-3", true},
      {"", "", false},
      {"3", "   ", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(checkAnswer(itemOf("blank", c.expected), c.input), c.right)
        << "expected \"" << c.expected << "\", typed \"" << c.input << "\"";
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
