#include "engine/forms.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/grading.h"

namespace quillo {
namespace {

using Texts = std::vector<std::string>;

QuizItem problemOf(const std::string& question, const std::string& answer) {
  return fromRawProblem(RawProblem{question, answer});
}

TEST(NumericDistractors, Table) {
  const std::pair<const char*, Texts> cases[] = {
      {"1", {"2", "0", "3"}},
      {"0", {"1", "2", "10"}},
      {"0.5", {"1.5", "0", "2.5"}},
      {"3.6", {"4.6", "2.6", "5.6"}},
      {"-3", {"-2", "0", "-1"}},
      {"16 平方厘米", {"17 平方厘米", "15 平方厘米", "18 平方厘米"}},
      {"5 余 2", {"6 余 2", "4 余 2", "7 余 2"}},
      {"12 月 2 日", {"12 月 3 日", "12 月 1 日", "11 月 2 日"}},
      {"2 月 28 日", {"2 月 27 日", "3 月 28 日", "1 月 28 日"}},
      {"1 月 31 日", {"1 月 30 日", "1 月 29 日"}},
      {"12 月", {"11 月", "10 月"}},
      {"23 时", {"22 时", "21 时"}},
      {"20%", {}},
      {"3/4", {}},
      {"x = 7", {}},
      {".5", {}},
      // Past 10¹⁵ the neighbours are still written in full.
      {"1000000000000000", {"1000000000000001", "999999999999999", "1000000000000002"}},
  };
  for (const auto& [answer, expected] : cases)
    EXPECT_EQ(numericDistractors(answer), expected) << answer;
}

TEST(PinyinToneDistractors, ReplaceTheFirstTonedVowel) {
  EXPECT_EQ(pinyinToneDistractors("tiān"), (Texts{"tián", "tiǎn", "tiàn"}));
  EXPECT_EQ(pinyinToneDistractors("lǜ"), (Texts{"lǖ", "lǘ", "lǚ"}));
  EXPECT_EQ(pinyinToneDistractors("nǐ hǎo"), (Texts{"nī hǎo", "ní hǎo", "nì hǎo"}));
  EXPECT_EQ(pinyinToneDistractors("lü"), Texts{});
  EXPECT_EQ(pinyinToneDistractors("tian"), Texts{});
}

TEST(LenTolerance, PureChineseIsTight) {
  EXPECT_EQ(lenTolerance("鲁迅"), 1);
  EXPECT_EQ(lenTolerance("《朝花夕拾》"), 1);
  EXPECT_EQ(lenTolerance("apple"), 3);
  EXPECT_EQ(lenTolerance("16 平方厘米"), 3);
}

TEST(PoolDistractors, SkipsEquivalentAndMisfitAnswers) {
  std::vector<RawProblem> pool = {{"q1", "鲁迅"},   {"q2", "老舍"},       {"q3", "冰心"},
                                  {"q4", "朱自清"}, {"q5", "床前明月光"}, {"q6", "鲁迅 "}};
  Random random(7);
  for (int round = 0; round < 50; ++round) {
    Texts found = poolDistractors(pool, "巴金", random);
    EXPECT_EQ(found.size(), 3u);
    for (const auto& text : found) {
      EXPECT_NE(text, "床前明月光");  // five characters against two
      EXPECT_NE(text, "鲁迅 ");       // stored trimmed
    }
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
  }
  EXPECT_EQ(poolDistractors({{"q", "Apple"}, {"q", "APPLE."}}, "apple", random), Texts{});
}

TEST(MakeChoice, BuildsFourOptionsWithTheAnswerSpelledAsGiven) {
  Random random(1);
  auto item = makeChoice(problemOf("1.2 × 3", "3.60"), nullptr, random);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->type, "choice");
  EXPECT_EQ(item->answer, "3.60");
  EXPECT_EQ(item->truth, "3.60");
  std::set<std::string> options(item->options.begin(), item->options.end());
  EXPECT_EQ(options, (std::set<std::string>{"3.60", "4.6", "2.6", "5.6"}));
}

// Options are of the answer's kind and never quoted in the question.
TEST(MakeChoice, OffersNothingThatGivesTheAnswerAway) {
  Random random(5);
  std::vector<RawProblem> integers = {{"a", "2340"}, {"b", "875"}, {"c", "55"}};
  auto fraction = makeChoice(problemOf("计算：1/5 + 2/5", "3/5"), &integers, random);
  ASSERT_TRUE(fraction);
  EXPECT_EQ(std::set<std::string>(fraction->options.begin(), fraction->options.end()),
            (std::set<std::string>{"3/5", "4/5", "2/5", "3/6"}));
  std::vector<RawProblem> lines = {{"a", "便引诗情到碧霄"},
                                   {"b", "千里江陵一日还"},
                                   {"c", "轻舟已过万重山"},
                                   {"d", "晴空一鹤排云上"}};
  auto line =
      makeChoice(problemOf("“便引诗情到碧霄”的上一句是什么？", "晴空一鹤排云上"), &lines, random);
  ASSERT_TRUE(line);
  for (const auto& option : line->options) EXPECT_NE(option, "便引诗情到碧霄");
}

TEST(MakeChoice, RefusesComparisonsAndThinPools) {
  Random random(1);
  for (const char* sign : {">", "<", "=", "≤", "≥="}) {
    EXPECT_FALSE(makeChoice(problemOf("3 ○ 4", sign), nullptr, random)) << sign;
  }
  std::vector<RawProblem> pool = {{"a", "老舍"}, {"b", "朱自清文集"}};
  EXPECT_FALSE(makeChoice(problemOf("《骆驼祥子》的作者是谁？", "巴金"), &pool, random));
}

TEST(MakeJudge, RewritesPureCalculationsOnly) {
  Random random(3);
  std::set<std::string> seen;
  for (int round = 0; round < 40; ++round) {
    auto item = makeJudge(problemOf("7 + 8", "15"), random);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->truth, "15");
    if (item->answer == "对")
      EXPECT_EQ(item->question, "7 + 8 = 15");
    else
      EXPECT_EQ(item->question, "7 + 8 = 16");
    seen.insert(item->answer);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"对", "错"}));
  auto remainder = makeJudge(problemOf("17 ÷ 5", "3 余 2"), random);
  ASSERT_TRUE(remainder);
  EXPECT_TRUE(remainder->question == "17 ÷ 5 = 3 余 2" || remainder->question == "17 ÷ 5 = 4 余 2");
  EXPECT_FALSE(makeJudge(problemOf("x + 3 = 5", "x = 2"), random));
  EXPECT_FALSE(makeJudge(problemOf("3 米 化成 厘米", "300 厘米"), random));
  EXPECT_FALSE(makeJudge(problemOf("1/3 + 1/3", "2/3"), random));
}

TEST(BuildItem, DispatchesAndCarriesFields) {
  Random random(5);
  QuizItem problem = problemOf(" 3 + 4 ", " 7 ");
  problem.subject = "math";
  problem.source = "期末常考·加法";
  problem.bank = true;
  auto blank = buildItem(problem, "blank", nullptr, random);
  ASSERT_TRUE(blank);
  EXPECT_EQ(blank->type, "blank");
  EXPECT_EQ(blank->answer, "7");
  EXPECT_EQ(blank->truth, "7");
  EXPECT_EQ(blank->subject, "math");
  EXPECT_EQ(blank->source, "期末常考·加法");
  EXPECT_TRUE(blank->bank);
  auto choice = buildItem(problem, "choice", nullptr, random);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->type, "choice");
  EXPECT_TRUE(checkAnswer(*choice, "7"));
  auto judge = buildItem(problem, "judge", nullptr, random);
  ASSERT_TRUE(judge);
  EXPECT_EQ(judge->type, "judge");
}

}  // namespace
}  // namespace quillo
