#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"
#include "engine/text.h"
#include "tests/support/text_checks.h"
#include "tests/unit/humanities/fact_checks.h"

namespace {

using quillo::bank::FactEntry;

struct Table {
  const char* name;
  std::span<const FactEntry> rows;
  int firstGrade;  // the subject engine's first grade
  std::set<std::string> categories;
  std::map<int, int> rowsPerGrade;
};

std::vector<Table> knowledgeTables() {
  using namespace quillo::bank;
  return {
      {"HISTORY", HISTORY(), 7, {"中考高频"}, {{7, 23}, {8, 29}, {9, 17}}},
      {"GEO", GEO(), 7, {"中考高频", "期末常考"}, {{7, 25}, {8, 20}}},
      {"BIO", BIO(), 7, {"期末常考", "实验常考"}, {{7, 18}, {8, 28}}},
      {"POL", POL(), 7, {"期末常考", "中考高频"}, {{7, 14}, {8, 17}, {9, 7}}},
      {"PHYS_FACTS", PHYS_FACTS(), 8, {"中考高频", "实验常考"}, {{8, 26}, {9, 16}}},
      {"CHEM_FACTS", CHEM_FACTS(), 9, {"中考高频", "实验常考"}, {{9, 86}}},
  };
}

using quillo::testing::endsWith;
using quillo::testing::occurrences;

TEST(KnowledgeFacts, RowsPerGrade) {
  for (const auto& table : knowledgeTables()) {
    std::map<int, int> counts;
    for (const auto& row : table.rows) ++counts[row.g];
    EXPECT_EQ(counts, table.rowsPerGrade) << table.name;
  }
}

TEST(KnowledgeFacts, UnitTagCounts) {
  const auto tagCounts = [](std::span<const FactEntry> rows) {
    std::map<std::string, int> counts;
    for (const auto& row : rows) ++counts[row.u];
    return counts;
  };
  using quillo::bank::CHEM_FACTS;
  using quillo::bank::PHYS_FACTS;
  const std::map<std::string, int> physics = {{"p8a2", 5}, {"p8a3", 4}, {"p8a4", 11}, {"p8a5", 3},
                                              {"p8b2", 3}, {"p9a2", 4}, {"p9b2", 12}};
  EXPECT_EQ(tagCounts(PHYS_FACTS()), physics);
  // The one untagged chemistry row is counted under "".
  const std::map<std::string, int> chemistry = {
      {"c9a1", 11}, {"c9a2", 14}, {"c9a4", 11}, {"c9a5", 1},  {"c9a6", 11},
      {"c9a7", 10}, {"c9b1", 3},  {"c9b3", 13}, {"c9b4", 11}, {"", 1}};
  EXPECT_EQ(tagCounts(CHEM_FACTS()), chemistry);

  for (const auto& table : knowledgeTables()) {
    if (table.rows.data() == PHYS_FACTS().data() || table.rows.data() == CHEM_FACTS().data()) {
      continue;
    }
    for (const auto& row : table.rows) EXPECT_STREQ(row.u, "") << table.name << ": " << row.text;
  }
}

// The fill-in form blanks the one occurrence of the answer; a second one would give it away.
TEST(KnowledgeFacts, EveryRowIsASentenceHoldingItsAnswerOnce) {
  for (const auto& table : knowledgeTables()) {
    for (const auto& row : table.rows) {
      SCOPED_TRACE(std::string(table.name) + ": " + row.text);
      EXPECT_GE(row.g, table.firstGrade);
      EXPECT_LE(row.g, 12);
      EXPECT_FALSE(std::string_view(row.a).empty());
      EXPECT_EQ(occurrences(row.text, row.a), 1);
      EXPECT_TRUE(endsWith(row.text, "。"));
      EXPECT_EQ(occurrences(row.text, "。"), 1);
    }
  }
}

TEST(KnowledgeFacts, SourceLabelIsCategoryDotTopic) {
  for (const auto& table : knowledgeTables()) {
    std::set<std::string> used;
    for (const auto& row : table.rows) {
      SCOPED_TRACE(std::string(table.name) + ": " + row.src);
      const std::string_view src = row.src;
      ASSERT_EQ(occurrences(src, "·"), 1);
      const auto dot = src.find("·");
      const std::string category(src.substr(0, dot));
      EXPECT_TRUE(table.categories.contains(category));
      EXPECT_FALSE(src.substr(dot + std::string_view("·").size()).empty());
      used.insert(category);
    }
    EXPECT_EQ(used, table.categories) << table.name;
  }
}

// The tag shown beside a question names its topic; naming the answer
// ("文学常识·朱德" beside "《回忆我的母亲》的作者是______。") gives it away.
TEST(KnowledgeFacts, SourceTagNeverNamesTheAnswer) {
  using namespace quillo::bank;
  const std::pair<const char*, std::span<const FactEntry>> tables[] = {
      {"LITERATURE", LITERATURE()},
      {"HISTORY", HISTORY()},
      {"GEO", GEO()},
      {"BIO", BIO()},
      {"POL", POL()},
      {"PHYS_FACTS", PHYS_FACTS()},
      {"CHEM_FACTS", CHEM_FACTS()},
  };
  for (const auto& [name, rows] : tables) {
    for (const auto& row : rows) {
      std::string answer = row.a;
      // A title is named with or without its book-title marks.
      if (answer.starts_with("《") && answer.ends_with("》")) {
        answer = answer.substr(std::string_view("《").size(),
                               answer.size() - 2 * std::string_view("《").size());
      }
      const std::string_view src = row.src;
      EXPECT_EQ(src.find(answer), std::string_view::npos)
          << name << ": " << row.text << " / " << src;
    }
  }
}

// One spacing rule for every statement a table can form, true or with a
// wrong answer or an answer of the same kind put in: a space between a Chinese
// character and a number or Latin letter, none between two Chinese characters.
TEST(KnowledgeFacts, FormedStatementsKeepOneSpacingRule) {
  using namespace quillo::bank;
  const auto broken = [](const std::u32string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
      auto cjk = [](char32_t c) { return c >= 0x4e00 && c <= 0x9fff; };
      auto latin = [](char32_t c) { return c < 0x80 && std::isalnum(static_cast<int>(c)); };
      if ((cjk(text[i]) && latin(text[i + 1])) || (latin(text[i]) && cjk(text[i + 1]))) return true;
      if (i + 2 < text.size() && text[i + 1] == U' ' && cjk(text[i]) && cjk(text[i + 2])) {
        return true;
      }
    }
    return false;
  };
  for (auto rows : {LITERATURE(), HISTORY(), GEO(), BIO(), POL(), PHYS_FACTS(), CHEM_FACTS()}) {
    for (const auto& row : rows) {
      const std::string text = row.text, answer = row.a;
      EXPECT_FALSE(broken(quillo::toCodePoints(text))) << text;
      for (std::string_view slip : row.slips) {
        std::string formed = text;
        formed.replace(text.find(answer), answer.size(), slip);
        EXPECT_FALSE(broken(quillo::toCodePoints(formed))) << formed;
      }
      if (std::string_view(row.kind).empty()) continue;
      for (const auto& other : rows) {
        if (std::string_view(other.kind) != row.kind || answer == other.a) continue;
        std::string formed = text;
        formed.replace(text.find(answer), answer.size(), other.a);
        EXPECT_FALSE(broken(quillo::toCodePoints(formed))) << formed;
      }
    }
  }
}

TEST(KnowledgeFacts, NoRepeatedSentence) {
  for (const auto& table : knowledgeTables()) {
    std::set<std::string> texts;
    for (const auto& row : table.rows) {
      EXPECT_TRUE(texts.insert(row.text).second) << table.name << ": " << row.text;
    }
  }
}

// Numeric answers get numeric distractors and bare-number grading only in the shapes
// "number unit" (one space), a date "m 月 d 日", or the compact "0℃", "220V", "21%",
// "35℃—42℃"; "1640年" or "340m/s" would slip past both.
TEST(KnowledgeFacts, NumericAnswersKeepTheirShape) {
  const std::string number = "[0-9]+(\\.[0-9]+)?(×10(⁰|¹|²|³|⁴|⁵|⁶|⁷|⁸|⁹)+)?";
  const std::vector<std::regex> shapes = {
      std::regex("^(公元前 )?" + number + " [^ 0-9]+$"),
      std::regex("^[0-9]+ 月 [0-9]+ 日$"),
      std::regex("^[0-9]+(\\.[0-9]+)?(℃|V|%)$"),
      std::regex("^[0-9]+℃—[0-9]+℃$"),
  };
  const std::vector<std::string> goodSamples = {"6371 千米",     "公元前 221 年", "3×10⁸ m/s",
                                                "1.0×10³ kg/m³", "12 月 4 日",    "35℃—42℃"};
  const std::vector<std::string> badSamples = {"1640年", "340m/s", "18  周岁", "220 V ",
                                               "3×108 m/s"};
  const auto wellShaped = [&](const std::string& answer) {
    return std::ranges::any_of(
        shapes, [&](const std::regex& shape) { return std::regex_match(answer, shape); });
  };
  for (const auto& sample : goodSamples) EXPECT_TRUE(wellShaped(sample)) << sample;
  for (const auto& sample : badSamples) EXPECT_FALSE(wellShaped(sample)) << sample;

  for (const auto& table : knowledgeTables()) {
    for (const auto& row : table.rows) {
      const std::string answer = row.a;
      if (answer.find_first_of("0123456789") == std::string::npos) continue;
      EXPECT_TRUE(wellShaped(answer)) << table.name << ": " << answer;
    }
  }
}

// A false statement puts another answer of the same table in place of this row's one. If that
// yields a sentence the table itself states as true, a pupil answering "错" would be marked wrong.
TEST(KnowledgeFacts, SubstitutedAnswerNeverRestatesAnotherFact) {
  for (const auto& table : knowledgeTables()) {
    std::set<std::string> texts;
    std::vector<std::string> pool;
    for (const auto& row : table.rows) {
      texts.insert(row.text);
      if (std::find(pool.begin(), pool.end(), row.a) == pool.end()) pool.push_back(row.a);
    }
    for (const auto& row : table.rows) {
      const std::string text = row.text;
      const std::string answer = row.a;
      for (const auto& other : pool) {
        if (other == answer || text.find(other) != std::string::npos) continue;
        std::string swapped = text;
        swapped.replace(text.find(answer), answer.size(), other);
        EXPECT_FALSE(texts.contains(swapped)) << table.name << ": " << swapped;
      }
    }
  }
}

TEST(KnowledgeFacts, WellKnownRowsAreVerbatim) {
  using namespace quillo::bank;
  struct Expected {
    std::span<const FactEntry> table;
    int g;
    std::string_view u, text, a, src;
  };
  const std::vector<Expected> expected = {
      {HISTORY(), 7, "", "我国历史上第一个统一的中央集权的封建国家是秦朝。", "秦朝",
       "中考高频·古代史"},
      {HISTORY(), 9, "", "英国资产阶级革命开始于 1640 年。", "1640 年", "中考高频·英国革命"},
      {GEO(), 7, "", "地球的平均半径约为 6371 千米。", "6371 千米", "期末常考·地球"},
      {BIO(), 8, "", "血液中运输氧气的血细胞是红细胞。", "红细胞", "期末常考·血液"},
      {POL(), 8, "", "我国宪法是国家的根本法，是治国安邦的总章程。", "根本法", "中考高频·宪法"},
      {PHYS_FACTS(), 8, "p8a2", "声音在 15℃ 空气中的传播速度约为 340 m/s。", "340 m/s",
       "中考高频·声现象"},
      {CHEM_FACTS(), 9, "c9a2", "空气中体积分数最大的气体是氮气，约占 78%。", "氮气",
       "中考高频·空气"},
  };
  for (const auto& row : expected) {
    EXPECT_TRUE(std::ranges::any_of(row.table, [&](const FactEntry& entry) {
      return entry.g == row.g && entry.u == row.u && entry.text == row.text && entry.a == row.a &&
             entry.src == row.src;
    })) << row.text;
  }
}

// The wrong answers a row names for its blank are sound beside the blank:
// never graded right, of the answer's script and unit, not in the sentence.
TEST(KnowledgeFacts, WrongAnswersOfTheBlankAreSound) {
  for (const auto& table : knowledgeTables()) {
    for (const auto& row : table.rows) {
      if (row.slips.empty()) continue;
      std::string text = row.text;
      quillo::QuizItem blank;
      blank.type = "blank";
      blank.question = text.replace(text.find(row.a), std::string_view(row.a).size(), "______");
      blank.answer = row.a;
      blank.accepted.assign(row.alt.begin(), row.alt.end());
      blank.orderFree = row.set;
      blank.answerKind = quillo::bank::factAnswerKind(row);
      quillo::humanities_test::expectSoundSlips(blank, {row.slips.begin(), row.slips.end()});
    }
  }
}

}  // namespace
