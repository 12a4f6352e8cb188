/*
 * Checks the Chinese-language fact tables (literature facts, poem couplets and sentence-error
 * items) as data, without running a quiz. The tests walk the tables row by row to check shape,
 * punctuation, uniqueness and counts per grade, then look up a few rows word for word. They share
 * no state and can run in any order. Beyond typing slips, they guard properties that questions
 * built from the rows depend on, such as an answer that can be found and replaced in exactly one
 * place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bank/facts/facts.h"
#include "tests/support/text_checks.h"

namespace {

using quillo::bank::BINGJU;
using quillo::bank::CoupletEntry;
using quillo::bank::FactEntry;
using quillo::bank::LITERATURE;
using quillo::bank::POEMS;
using quillo::bank::SentenceErrorEntry;

using quillo::testing::endsWith;
using quillo::testing::occurrences;

// A text shorter than head is not an error: substr cuts the count to what is there, and the
// shorter piece then compares unequal. An empty head matches any text.
bool startsWith(std::string_view text, std::string_view head) {
  return text.substr(0, head.size()) == head;
}

// Row is deduced only when the argument is itself a std::span over const rows; a vector would not
// convert here.
template <typename Row>
std::map<int, int> countByGrade(std::span<const Row> rows) {
  std::map<int, int> counts;
  // A grade first seen starts from zero, and a grade without rows gets no key. A row filed under
  // an unexpected grade therefore adds a key and breaks the comparison with the expected map.
  for (const auto& row : rows) ++counts[row.g];
  return counts;
}

TEST(ChineseFactTables, RowsPerGrade) {
  // The totals are exact, so adding, removing or regrading a row means updating the numbers here
  // too.
  EXPECT_EQ(countByGrade(LITERATURE()),
            (std::map<int, int>{{5, 8}, {6, 6}, {7, 11}, {8, 16}, {9, 14}}));
  EXPECT_EQ(countByGrade(POEMS()),
            (std::map<int, int>{{3, 7}, {4, 8}, {5, 12}, {6, 6}, {7, 10}, {8, 12}, {9, 13}}));
  EXPECT_EQ(countByGrade(BINGJU()), (std::map<int, int>{{6, 2}, {7, 19}, {8, 30}}));
}

TEST(LiteratureFacts, AnswerOccursOnceInACompleteSentence) {
  for (const auto& row : LITERATURE()) {
    SCOPED_TRACE(row.text);
    EXPECT_GE(row.g, 1);
    EXPECT_LE(row.g, 12);
    EXPECT_STREQ(row.u, "");
    EXPECT_FALSE(std::string_view(row.a).empty());
    // Exactly one occurrence lets a search for the answer find the right place to replace. Zero
    // would leave nothing to replace, and two would leave the answer visible elsewhere in the
    // sentence.
    EXPECT_EQ(occurrences(row.text, row.a), 1);
    EXPECT_TRUE(endsWith(row.text, "。"));
  }
}

TEST(LiteratureFacts, SourceLabelIsCategoryDotTopic) {
  const std::set<std::string> categories = {"名著必考", "文学常识"};
  std::set<std::string> used;
  for (const auto& row : LITERATURE()) {
    SCOPED_TRACE(row.text);
    const std::string_view src = row.src;
    // ASSERT rather than EXPECT, because the split below needs a valid position for the dot. A
    // failure ends the whole test, so later rows go unchecked.
    ASSERT_EQ(occurrences(src, "·"), 1);
    const auto dot = src.find("·");
    const std::string category(src.substr(0, dot));
    EXPECT_TRUE(categories.contains(category)) << category;
    // The offset is in bytes, and "·" takes more than one in UTF-8, so its size is added instead
    // of 1.
    EXPECT_FALSE(src.substr(dot + std::string_view("·").size()).empty());
    used.insert(category);
  }
  // Equality works both ways: a listed category that no row uses fails as well.
  EXPECT_EQ(used, categories);
}

TEST(LiteratureFacts, NoRepeatedSentence) {
  std::set<std::string> texts;
  for (const auto& row : LITERATURE()) EXPECT_TRUE(texts.insert(row.text).second) << row.text;
}

// A false statement puts another row's answer in place of this row's one. If that yields a
// sentence the table itself states as true, the pupil would be marked wrong for answering "对".
TEST(LiteratureFacts, SubstitutedAnswerNeverRestatesAnotherFact) {
  std::set<std::string> texts;
  std::vector<std::string> pool;
  for (const auto& row : LITERATURE()) {
    texts.insert(row.text);
    if (std::find(pool.begin(), pool.end(), row.a) == pool.end()) pool.push_back(row.a);
  }
  for (const auto& row : LITERATURE()) {
    const std::string text = row.text;
    const std::string answer = row.a;
    for (const auto& other : pool) {
      // Putting back the row's own answer would rebuild its own text, which is in texts and would
      // fail the check. Answers already present in the sentence are skipped too.
      if (other == answer || text.find(other) != std::string::npos) continue;
      std::string swapped = text;
      // For example, "《西游记》的作者是吴承恩。" with "鲁迅" put in becomes "《西游记》的作者是鲁迅。", which must not be a
      // row of the table.
      swapped.replace(text.find(answer), answer.size(), other);
      EXPECT_FALSE(texts.contains(swapped)) << swapped;
    }
  }
}

TEST(Couplets, LinesCarryNoEndPunctuation) {
  // An inner comma may split a line of a ci; nothing may end a line or the sentence.
  const std::vector<std::string_view> forbidden = {"。", "！", "？", "；", "：",
                                                   "、", ",",  ".",  "“",  "”"};
  for (const auto& row : POEMS()) {
    for (const std::string_view line : {std::string_view(row.a), std::string_view(row.b)}) {
      SCOPED_TRACE(std::string(line));
      EXPECT_GE(row.g, 1);
      EXPECT_LE(row.g, 12);
      ASSERT_FALSE(line.empty());
      // The full-width comma is barred only at the edges, so "千嶂里，长烟落日孤城闭" passes; the ASCII comma
      // is in forbidden and fails anywhere.
      EXPECT_FALSE(endsWith(line, "，"));
      EXPECT_FALSE(startsWith(line, "，"));
      for (const auto mark : forbidden) EXPECT_EQ(occurrences(line, mark), 0) << mark;
    }
  }
}

// Next-line and previous-line questions need each first and each second line to be unique;
// a line serving as both would also make a false statement true.
TEST(Couplets, EveryLineIsUnique) {
  std::set<std::string> lines;
  for (const auto& row : POEMS()) {
    EXPECT_TRUE(lines.insert(row.a).second) << row.a;
    EXPECT_TRUE(lines.insert(row.b).second) << row.b;
  }
}

TEST(SentenceErrors, BalanceOfWrongAndCorrectPerGrade) {
  std::map<int, std::pair<int, int>> balance;  // grade -> (wrong, correct)
  for (const auto& row : BINGJU()) {
    auto& [wrong, correct] = balance[row.g];
    // Both names refer to the pair inside the map, so the increment lands there; a new grade
    // starts at (0, 0).
    ++(row.wrong ? wrong : correct);
  }
  // Each pair adds up to that grade's total in RowsPerGrade, for example 15 + 4 = 19 for grade 7,
  // so the two tests must be changed together.
  const std::map<int, std::pair<int, int>> expected = {{6, {2, 0}}, {7, {15, 4}}, {8, {17, 13}}};
  EXPECT_EQ(balance, expected);
}

TEST(SentenceErrors, ReasonMatchesVerdict) {
  const std::vector<std::string_view> faults = {"成分残缺",   "缺少主语", "搭配不当",
                                                "两面对一面", "语序不当", "重复啰嗦",
                                                "否定不当",   "句式杂糅", "不合逻辑"};
  std::set<std::string> texts;
  for (const auto& row : BINGJU()) {
    SCOPED_TRACE(row.text);
    const std::string_view why = row.why;
    EXPECT_TRUE(texts.insert(row.text).second);
    EXPECT_TRUE(endsWith(row.text, "。"));
    if (row.wrong) {
      EXPECT_FALSE(startsWith(why, "无语病"));
      // The fault name may stand anywhere in the explanation: "“通过……使……”连用使句子缺少主语" passes because
      // it contains "缺少主语".
      EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [&](std::string_view fault) {
        return why.find(fault) != why.npos;
      })) << why;
    } else {
      // "无语病" alone or followed by a note in full-width parentheses.
      ASSERT_TRUE(startsWith(why, "无语病"));
      const auto note = why.substr(std::string_view("无语病").size());
      EXPECT_TRUE(note.empty() || (startsWith(note, "（") && endsWith(note, "）"))) << why;
    }
  }
}

TEST(ChineseFactTables, WellKnownRowsAreVerbatim) {
  const auto literatureHas = [](int g, std::string_view text, std::string_view a,
                                std::string_view src) {
    // Some single row must match in every field, but its position in the table is free, so
    // reordering rows breaks nothing here.
    return std::ranges::any_of(LITERATURE(), [&](const FactEntry& row) {
      return row.g == g && row.text == text && row.a == a && row.src == src;
    });
  };
  EXPECT_TRUE(literatureHas(5, "《西游记》的作者是吴承恩。", "吴承恩", "名著必考·西游记"));
  EXPECT_TRUE(literatureHas(9, "《鱼我所欲也》出自《孟子》。", "《孟子》", "文学常识·鱼我所欲也"));

  const auto poemsHave = [](int g, std::string_view a, std::string_view b) {
    return std::ranges::any_of(
        POEMS(), [&](const CoupletEntry& row) { return row.g == g && row.a == a && row.b == b; });
  };
  EXPECT_TRUE(poemsHave(3, "床前明月光", "疑是地上霜"));
  EXPECT_TRUE(poemsHave(9, "四面边声连角起", "千嶂里，长烟落日孤城闭"));

  const auto bingjuHas = [](int g, bool wrong, std::string_view text, std::string_view why) {
    return std::ranges::any_of(BINGJU(), [&](const SentenceErrorEntry& row) {
      return row.g == g && row.wrong == wrong && row.text == text && row.why == why;
    });
  };
  EXPECT_TRUE(bingjuHas(6, true, "通过这次社会实践活动，使我对劳动的意义有了更深的理解。",
                        "“通过……使……”连用使句子缺少主语"));
  EXPECT_TRUE(bingjuHas(8, false, "这次社会实践活动，使我对劳动的意义有了更深的理解。", "无语病"));

  EXPECT_EQ(
      std::ranges::count_if(LITERATURE(),
                            [](const FactEntry& row) { return row.a == std::string_view("鲁迅"); }),
      3);
}

}  // namespace
