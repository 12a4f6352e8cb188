/*
 * Tests how a question and its answer become a fill-in, multiple-choice or true-or-false item. The
 * first tests cover the sources of wrong answers: numeric and fraction slips, tone changes and
 * answers borrowed from a pool. Later ones check how makeChoice and makeJudge use those sources,
 * and that buildItem picks the form by name. One rule runs through them: a wrong option must look
 * plausible, yet must neither be graded right nor give the answer away. As the functions draw on a
 * Random, many tests repeat over several seeds and check membership in an allowed set instead of
 * one exact result.
 */
#include "engine/forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/grading.h"

namespace quillo {
namespace {

using Texts = std::vector<std::string>;

// Goes through the same conversion as raw problems, so tests start from an item with no slips,
// accepted spellings or answer kind added by hand.
QuizItem problemOf(const std::string& question, const std::string& answer) {
  return fromRawProblem(RawProblem{question, answer});
}

// Options of a slip: a number, or a number and the answer's unit.
double valueOfOption(const std::string& option) {
  // An option that cannot be read as a number fails the test but yields 0, so the remaining
  // options are still checked.
  auto parsed = parseNumeric(option);
  EXPECT_TRUE(parsed) << option;
  return parsed ? parsed->value : 0;
}

// The value of the last written place of a number: "3.60" → 0.1, "220 V" → 1.
double lastPlaceOf(std::string text) {
  // Drops a unit after the first space; without a space find() gives npos and the whole text is
  // kept.
  text = text.substr(0, text.find(' '));
  std::size_t point = text.find('.');
  // Whole numbers return before zeros are stripped, so "420" keeps a last place of 1 and not 10.
  if (point == std::string::npos) return 1;
  while (text.back() == '0') text.pop_back();
  // For "3.60" the stripped text is "3.6": length 3, point at index 1, so the exponent is -(3 - 1
  // - 1) = -1. "3.0" shrinks to "3." and gives 10^0 = 1.
  return std::pow(10.0, -static_cast<double>(text.size() - point - 1));
}

TEST(NumericSlips, Table) {
  struct Case {
    const char* answer;
    const char* question;
    // Every option is one of these; empty: checked by `holds` alone.
    std::set<std::string> among;
    bool (*holds)(const std::string& option);
  };
  auto any = [](const std::string&) { return true; };
  // In the first row 590 is 573 + 17, and 4584 is 4011 + 573, the two partial products added
  // without shifting the second. 97410 is ten times the answer, 9751 to 8741 are off by 10, 100 or
  // 1000, and the last three swap neighbouring digits. A set lists what may appear, not what must.
  const Case cases[] = {
      // The other operation, the tens not shifted, a factor of ten, a carry
      // missed at each place, two digits swapped.
      {"9741",
       "573 × 17",
       {"590", "4584", "97410", "9751", "9731", "9841", "9641", "10741", "8741", "7941", "9471",
        "9714"},
       any},
      {"3.60", "1.2 × 3", {"36", "0.36", "4.6", "2.6"}, any},
      {"220 V", "", {}, [](const std::string& option) { return option.ends_with(" V"); }},
      {"0.8 g/cm³", "", {}, [](const std::string& option) { return valueOfOption(option) > 0; }},
      {"1954 年",
       "第一届全国人民代表大会第一次会议在哪一年召开？",
       {"1944 年", "1964 年", "1945 年", "1854 年"},
       any},
      {"0", "5 - 5", {"1", "10", "50"}, any},
      {"23 对", "正常人的体细胞中有多少对染色体？", {"33 对", "13 对", "32 对"}, any},
      {"30.7", "62.2 - 31.5", {"307", "3.07", "31.7", "29.7", "40.7", "20.7", "3.7", "30.8"}, any},
      {"0.3",
       "从袋中任意摸出一个球，摸到红球的概率是多少？",
       {},
       [](const std::string& option) {
         // An impossible probability would give itself away, so slips must stay between 0 and 1.
         double value = valueOfOption(option);
         return value >= 0 && value <= 1;
       }},
      {"5 余 2",
       "17 ÷ 3",
       {},
       [](const std::string& option) {
         // Only the quotient may be wrong, and it stays whole; the remainder is carried over
         // unchanged.
         return option.ends_with(" 余 2") && option.find('.') == std::string::npos;
       }},
      {"-3", "-8 + 5", {"3", "-30", "-0.3", "7", "-13"}, any},
      // Past 10¹⁵ every digit is still written.
      {"1000000000000000",
       "",
       {},
       [](const std::string& option) {
         // Scientific notation would fail the digit check. The answer has 16 digits, so a slip by
         // a factor of ten downwards still has 15.
         return option.find_first_not_of("0123456789") == std::string::npos && option.size() >= 15;
       }},
  };
  for (const auto& [answer, question, among, holds] : cases) {
    // The choice of slips depends on the seed, so each row is repeated to reach different
    // combinations.
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
      Random random(seed);
      Texts options = numericSlips(answer, question, random);
      EXPECT_GE(options.size(), 2u) << answer;
      EXPECT_EQ(std::set<std::string>(options.begin(), options.end()).size(), options.size());
      double value = valueOfOption(answer);
      double place = lastPlaceOf(answer);
      for (const auto& option : options) {
        if (!among.empty()) {
          EXPECT_TRUE(among.contains(option)) << answer << " → " << option;
        }
        EXPECT_TRUE(holds(option)) << answer << " → " << option;
        // No neighbour at the answer's last place, but for a miscount of a few.
        double gap = std::fabs(valueOfOption(option) - value);
        // For 9741 the gap must exceed 2.5, so 9739 to 9743 are ruled out as near misses. Smaller
        // answers are exempt, because being off by one or two is a believable miscount there.
        if (std::fabs(value) >= 10) {
          EXPECT_GT(gap, 2.5 * place) << answer << " → " << option;
        }
        // Nor the middle of a run: no two options an equal step either side.
        for (const auto& other : options) {
          // With 9741 as the answer, 9731 mirrors to 9751, so offering both would put the answer
          // exactly in the middle. When an option meets itself in this loop, the check also proves
          // that it differs in value from the answer.
          double mirrored = 2 * value - valueOfOption(other);
          EXPECT_GT(std::fabs(valueOfOption(option) - mirrored), place / 2)
              << answer << " → " << option << ", " << other;
        }
      }
    }
  }
}

TEST(NumericSlips, DatesAndClockReadingsStayReal) {
  // Nothing past the end of a month, year or day is offered: 31 January moves only to earlier
  // days, since neither 32 January nor 31 February exists. The last four rows are forms for which
  // no numeric slip is made.
  const std::pair<const char*, Texts> cases[] = {
      {"12 月 2 日", {"12 月 3 日", "12 月 1 日", "11 月 2 日"}},
      {"2 月 28 日", {"2 月 27 日", "3 月 28 日", "1 月 28 日"}},
      {"1 月 31 日", {"1 月 30 日", "1 月 29 日"}},
      {"12 月", {"11 月", "10 月"}},
      {"23 时", {"22 时", "21 时"}},
      {"20%", {}},
      {"3/4", {}},
      {"x = 7", {}},
      {".5", {}},
  };
  // One generator serves every row, as the expected lists are exact and must not depend on its
  // state.
  Random random(1);
  for (const auto& [answer, expected] : cases)
    EXPECT_EQ(numericSlips(answer, "", random), expected) << answer;
}

// A pupil who guesses by rank (the smallest, the middle) does no better than chance.
TEST(NumericSlips, AnswerRankSpreadsOverSeeds) {
  const std::pair<const char*, const char*> cases[] = {
      {"9741", "573 × 17"}, {"420", "6 × 70"}, {"24.75", ""}, {"-356", "-400 + 44"}};
  for (const auto& [answer, question] : cases) {
    // Three wrong options leave four possible positions for the answer, from smallest to largest.
    int ranks[4] = {};
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
      Random random(seed);
      Texts options = numericSlips(answer, question, random);
      // Has to stop the test on a different count, since the rank below is used as an index into
      // four counters.
      ASSERT_EQ(options.size(), 3u) << answer;
      double value = valueOfOption(answer);
      // The rank is the number of options below the answer: 590, 4584 and 97410 around 9741 give
      // rank 2.
      int rank = static_cast<int>(std::count_if(
          options.begin(), options.end(), [&](const auto& o) { return valueOfOption(o) < value; }));
      ++ranks[rank];
    }
    for (int rank = 0; rank < 4; ++rank) {
      // An even spread of 200 seeds would give 50 per rank. The wide limits allow for chance but
      // catch a rank that is strongly favoured or nearly absent.
      EXPECT_LE(ranks[rank], 80) << answer << " rank " << rank;
      EXPECT_GE(ranks[rank], 20) << answer << " rank " << rank;
    }
  }
}

TEST(FractionSlips, Table) {
  // In the first row 1 + 2 over 5 + 5 gives 3/10, and over 5 × 5 gives 3/25. In the second,
  // multiplying straight across gives 3/10, while the right answer turns 3/5 over. A whole number
  // has no fraction slips. The lists are exact, including their order.
  const std::tuple<const char*, const char*, Texts> cases[] = {
      // Tops and bottoms added across, bottoms multiplied, the reciprocal.
      {"3/5", "计算：1/5 + 2/5", {"3/10", "3/25", "5/3"}},
      // A division not turned over.
      {"5/6", "计算：1/2 ÷ 3/5", {"3/10", "6/5", "2/3"}},
      // A probability stays a probability: no reciprocal, 1 − p first.
      {"1/3", "掷一枚骰子，点数大于 4 的概率是多少？", {"2/3", "1/4", "1/2"}},
      {"3", "", {}},
  };
  for (const auto& [answer, question, expected] : cases)
    EXPECT_EQ(fractionSlips(answer, question), expected) << answer;
}

TEST(PinyinToneDistractors, ReplaceTheFirstTonedVowel) {
  EXPECT_EQ(pinyinToneDistractors("tiān"), (Texts{"tián", "tiǎn", "tiàn"}));
  EXPECT_EQ(pinyinToneDistractors("lǜ"), (Texts{"lǖ", "lǘ", "lǚ"}));
  // Only the first marked syllable changes; the second keeps its tone in all three results.
  EXPECT_EQ(pinyinToneDistractors("nǐ hǎo"), (Texts{"nī hǎo", "ní hǎo", "nì hǎo"}));
  // The two dots of ü are not a tone mark, so there is nothing to replace and the list is empty.
  EXPECT_EQ(pinyinToneDistractors("lü"), Texts{});
  EXPECT_EQ(pinyinToneDistractors("tian"), Texts{});
}

TEST(LenTolerance, PureChineseIsTight) {
  EXPECT_EQ(lenTolerance("鲁迅"), 1);
  // Book-title marks do not loosen the limit, but digits or Latin letters do, as the last two rows
  // show.
  EXPECT_EQ(lenTolerance("《朝花夕拾》"), 1);
  EXPECT_EQ(lenTolerance("apple"), 3);
  EXPECT_EQ(lenTolerance("16 平方厘米"), 3);
}

TEST(PoolDistractors, SkipsEquivalentAndMisfitAnswers) {
  std::vector<RawProblem> pool = {{"q1", "鲁迅"},   {"q2", "老舍"},       {"q3", "冰心"},
                                  {"q4", "朱自清"}, {"q5", "床前明月光"}, {"q6", "鲁迅 "}};
  Random random(7);
  // The generator carries on between rounds, so the fifty rounds see different selections.
  for (int round = 0; round < 50; ++round) {
    Texts found = poolDistractors(pool, "巴金", random);
    EXPECT_EQ(found.size(), 3u);
    for (const auto& text : found) {
      EXPECT_NE(text, "床前明月光");  // five characters against two
      EXPECT_NE(text, "鲁迅 ");       // stored trimmed
    }
    // "鲁迅" is in the pool twice, once with a trailing space. Once trimmed the two are equal and
    // may appear only once.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
  }
  // Case and a final full stop do not make an answer different, so both entries count as the
  // answer itself and nothing is left.
  EXPECT_EQ(poolDistractors({{"q", "Apple"}, {"q", "APPLE."}}, "apple", random), Texts{});
}

TEST(MakeChoice, BuildsFourOptionsWithTheAnswerSpelledAsGiven) {
  Random random(1);
  auto item = makeChoice(problemOf("1.2 × 3", "3.60"), nullptr, random);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->type, "choice");
  EXPECT_EQ(item->answer, "3.60");
  EXPECT_EQ(item->truth, "3.60");
  ASSERT_EQ(item->options.size(), 4u);
  // With no pool given, the wrong options can come only from the numeric slips of this question.
  const std::set<std::string> allowed = {"3.60", "0.36", "2.6", "36", "4.6"};
  for (const auto& option : item->options) EXPECT_TRUE(allowed.contains(option)) << option;
  // The answer keeps its trailing zero and must stand among the options exactly once.
  EXPECT_EQ(std::count(item->options.begin(), item->options.end(), "3.60"), 1);
}

// The problem is taken by value, so the caller's item is left as it was; omitted arguments mean no
// further accepted spellings and no answer kind.
QuizItem withSlips(QuizItem problem, Texts slips, Texts accepted = {}, std::string kind = {}) {
  problem.slips = std::move(slips);
  problem.accepted = std::move(accepted);
  problem.answerKind = std::move(kind);
  return problem;
}

// Slips stand in for every other source; one that is right after all goes.
TEST(MakeChoice, OffersTheSlipsThatAreWrong) {
  std::vector<RawProblem> pool = {{"a", "淀粉"}, {"b", "酒精"}, {"c", "清水"}, {"d", "盐水"}};
  // The second row ends with two options although the pool has four answers, so the pool does not
  // top up a short list. "碘液" goes because it is an accepted spelling. "0.5" and "2/4" go because
  // they equal 1/2 in value, whereas "2/8" stays.
  const std::tuple<QuizItem, std::set<std::string>> cases[] = {
      {withSlips(problemOf("573 × 17", "9741"), {"4584", "590", " 97410 "}),
       {"9741", "4584", "590", "97410"}},
      {withSlips(problemOf("汞和铅，金属活动性较强的是（ ）", "铅"), {"汞"}), {"铅", "汞"}},
      {withSlips(problemOf("检验淀粉用（ ）", "碘"), {"碘液", "酒精", "淀粉", "酒精"}, {"碘液"}),
       {"碘", "酒精", "淀粉"}},
      {withSlips(problemOf("1/4 + 1/4 = ？", "1/2"), {"0.5", "2/4", "2/8", "1/4"}, {}, "number"),
       {"1/2", "2/8", "1/4"}},
      {withSlips(problemOf("1 小时 = （ ）分", "60 分"), {"60 分", "100 分", "10 分"}, {},
                 "quantity"),
       {"60 分", "100 分", "10 分"}},
  };
  for (const auto& [problem, expected] : cases) {
    for (std::uint64_t seed = 0; seed < 5; ++seed) {
      Random random(seed);
      auto item = makeChoice(problem, &pool, random);
      ASSERT_TRUE(item) << problem.question;
      EXPECT_EQ(std::set<std::string>(item->options.begin(), item->options.end()), expected)
          << problem.question;
      // The set hides repeats, so the count is checked too; the doubled "酒精" must be offered once.
      EXPECT_EQ(item->options.size(), expected.size()) << problem.question;
    }
  }
}

// Options are of the answer's kind and never quoted in the question.
TEST(MakeChoice, OffersNothingThatGivesTheAnswerAway) {
  Random random(5);
  // Whole numbers beside a fraction would make the answer stand out, so none of these may be used
  // although the pool is large enough.
  std::vector<RawProblem> integers = {{"a", "2340"}, {"b", "875"}, {"c", "55"}};
  auto fraction = makeChoice(problemOf("计算：1/5 + 2/5", "3/5"), &integers, random);
  ASSERT_TRUE(fraction);
  EXPECT_EQ(std::set<std::string>(fraction->options.begin(), fraction->options.end()),
            (std::set<std::string>{"3/5", "3/10", "3/25", "5/3"}));
  // The pool holds both the answer and the line quoted in the question, which leaves two usable
  // lines.
  std::vector<RawProblem> lines = {{"a", "便引诗情到碧霄"},
                                   {"b", "千里江陵一日还"},
                                   {"c", "轻舟已过万重山"},
                                   {"d", "晴空一鹤排云上"}};
  auto line =
      makeChoice(problemOf("“便引诗情到碧霄”的上一句是什么？", "晴空一鹤排云上"), &lines, random);
  ASSERT_TRUE(line);
  for (const auto& option : line->options) EXPECT_NE(option, "便引诗情到碧霄");
}

// Pool answers that copy part of the key, or that the key's kind grades
// right, are no wrong options.
TEST(MakeChoice, PoolOptionsNeverCopyOrMatchTheKey) {
  std::vector<RawProblem> pairs = {{"a", "23 对（46 条）"}, {"b", "46 条"}, {"c", "22 对（44 条）"},
                                   {"d", "24 对"},          {"e", "23 对"}, {"f", "12 对（24 条）"},
                                   {"g", "20 对（40 条）"}};
  std::vector<RawProblem> halves = {{"a", "2/4"}, {"b", "0.5"}, {"c", "1/3"},
                                    {"d", "3/6"}, {"e", "2/3"}, {"f", "3/4"}};
  // In the first row, "23 对（46 条）", "46 条" and "24 对" each repeat half of the key. In the second,
  // 2/4, 0.5 and 3/6 all equal 1/2. 3/2 is allowed although it is not in the pool, so it can come
  // only from another source.
  const std::tuple<const char*, const char*, const std::vector<RawProblem>*, std::set<std::string>>
      cases[] = {
          {"人的体细胞中有多少对染色体？",
           "24 对（46 条）",
           &pairs,
           {"22 对（44 条）", "12 对（24 条）", "20 对（40 条）"}},
          {"一半用分数表示是多少？", "1/2", &halves, {"1/3", "2/3", "3/4", "3/2"}},
      };
  for (const auto& [question, answer, pool, allowed] : cases) {
    for (std::uint64_t seed = 0; seed < 20; ++seed) {
      Random random(seed);
      auto item = makeChoice(problemOf(question, answer), pool, random);
      ASSERT_TRUE(item) << answer;
      for (const auto& option : item->options) {
        if (option != answer) {
          EXPECT_TRUE(allowed.contains(option)) << answer << " → " << option;
        }
      }
    }
  }
}

TEST(MakeChoice, RefusesComparisonsAndThinPools) {
  Random random(1);
  // A comparison sign is refused as an answer in each of its spellings, including the
  // two-character one.
  for (const char* sign : {">", "<", "=", "≤", "≥="}) {
    EXPECT_FALSE(makeChoice(problemOf("3 ○ 4", sign), nullptr, random)) << sign;
  }
  // "朱自清文集" is five characters against two and does not fit, so one wrong answer is left. That is
  // too few from a pool, although a single given slip is enough.
  std::vector<RawProblem> pool = {{"a", "老舍"}, {"b", "朱自清文集"}};
  EXPECT_FALSE(makeChoice(problemOf("《骆驼祥子》的作者是谁？", "巴金"), &pool, random));
}

TEST(StatementOf, FillsEachBlankForm) {
  // The value is inserted without being checked, as 7 + 8 = 16 shows; a false statement needs
  // exactly that. A value with an ellipsis is split over two blanks. Blanks take two or more
  // underscores, so the single one in x_1 is left alone. A Latin word gets a space before it, and
  // a question that cannot be turned into a claim keeps its text with the answer appended.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"7 + 8", "16", "7 + 8 = 16"},
      {"12 × 5 =", "60", "12 × 5 = 60"},
      {"12 × 5 = ?", "60", "12 × 5 = 60"},
      {"12 × 5 =？", "60", "12 × 5 = 60"},
      {"12 × 5？", "60", "12 × 5 = 60"},
      {"计算：36 ÷ 4 =", "9", "计算：36 ÷ 4 = 9"},
      {"3 米 = （ ） 厘米", "300", "3 米 = 300 厘米"},
      {"3 米 = （  ） 厘米", "300", "3 米 = 300 厘米"},
      {"3 米 = （　） 厘米", "300", "3 米 = 300 厘米"},
      {"3 米 = (  ) 厘米", "300", "3 米 = 300 厘米"},
      {"She ____ to school every day.", "goes", "She goes to school every day."},
      {"She ___ to school every day.", "goes", "She goes to school every day."},
      {"She __ to school every day.", "goes", "She goes to school every day."},
      {"（ ）多读书，（ ）能写出好文章。", "只有…才", "只有多读书，才能写出好文章。"},
      {"3 ○ 4", "<", "3 < 4"},
      // A question asking "是谁"/"是什么" becomes the claim it asks about.
      {"《骆驼祥子》的作者是谁？", "老舍", "《骆驼祥子》的作者是老舍。"},
      {"“春天”的英语单词是", "spring", "“春天”的英语单词是 spring。"},
      {"地球上最大的大洋是什么", "太平洋", "地球上最大的大洋是太平洋。"},
      {"写出复数形式：baby", "babies", "写出复数形式：baby　答：babies"},
      {"解方程：x + 3 = 5", "x = 2", "解方程：x + 3 = 5　答：x = 2"},
      // Two blanks and one word: the word is proposed, not split.
      {"（ ）和（ ）是一对反义词。", "黑白", "（ ）和（ ）是一对反义词。　答：黑白"},
      {"x_1 + x_2 的值是多少？", "4", "x_1 + x_2 的值是 4。"},
  };
  for (const auto& [question, value, expected] : cases)
    EXPECT_EQ(statementOf(question, value), expected) << question;
}

TEST(MakeJudge, StatesTheAnswerOrAWrongOne) {
  Random random(3);
  std::set<std::string> seen;
  // For 15 these are ten times the answer, ten more, ten less, the digits swapped, and 7 × 8 in
  // place of 7 + 8.
  const std::set<std::string> slips = {"7 + 8 = 150", "7 + 8 = 25", "7 + 8 = 5", "7 + 8 = 51",
                                       "7 + 8 = 56"};
  for (int round = 0; round < 40; ++round) {
    auto item = makeJudge(problemOf("7 + 8", "15"), random);
    ASSERT_TRUE(item);
    // The real answer is kept here even when the statement is false, while the answer field holds
    // only the verdict.
    EXPECT_EQ(item->truth, "15");
    if (item->answer == "对")
      EXPECT_EQ(item->question, "7 + 8 = 15");
    else
      EXPECT_TRUE(slips.contains(item->question)) << item->question;
    seen.insert(item->answer);
  }
  // The verdict is left to chance in this call, and forty rounds must show both outcomes.
  EXPECT_EQ(seen, (std::set<std::string>{"对", "错"}));

  QuizItem pair = withSlips(problemOf("汞和铅，金属活动性较强的是（ ）。", "铅"), {"汞"});
  for (bool truthful : {true, false}) {
    // This overload fixes the verdict, so the exact statement can be compared. The given slip is
    // the wrong value, so no pool is needed.
    auto item = makeJudge(pair, nullptr, random, truthful);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->answer, truthful ? "对" : "错");
    EXPECT_EQ(item->truth, "铅");
    EXPECT_EQ(item->question,
              truthful ? "汞和铅，金属活动性较强的是铅。" : "汞和铅，金属活动性较强的是汞。");
  }

  // The pool contains the right answer too, which must not be used for a false statement; that
  // leaves two possible names.
  std::vector<RawProblem> authors = {{"a", "老舍"}, {"b", "巴金"}, {"c", "冰心"}};
  auto fact = makeJudge(problemOf("《骆驼祥子》的作者是谁？", "老舍"), &authors, random, false);
  ASSERT_TRUE(fact);
  EXPECT_TRUE(fact->question == "《骆驼祥子》的作者是巴金。" ||
              fact->question == "《骆驼祥子》的作者是冰心。")
      << fact->question;
  // Without a wrong answer to state there is no statement to judge.
  EXPECT_FALSE(makeJudge(problemOf("《骆驼祥子》的作者是谁？", "老舍"), random));
}

TEST(BuildItem, DispatchesAndCarriesFields) {
  Random random(5);
  // Spaces around both texts show that the built item holds a trimmed answer.
  QuizItem problem = problemOf(" 3 + 4 ", " 7 ");
  problem.subject = "math";
  problem.source = "期末常考·加法";
  problem.bank = true;
  // Subject, source and bank flag are not used to build the item but must survive the conversion.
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
  // The options are shuffled in with slips, so the test grades the right answer instead of relying
  // on its position.
  EXPECT_TRUE(checkAnswer(*choice, "7"));
  auto judge = buildItem(problem, "judge", nullptr, random);
  ASSERT_TRUE(judge);
  EXPECT_EQ(judge->type, "judge");
}

}  // namespace
}  // namespace quillo
