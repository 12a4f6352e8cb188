// The wrong answers chemistry problems offer: symbols pupils confuse, formulas
// with the wrong subscripts, the other named thing, never a second right answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/random.h"
#include "generators/chemistry/chemistry_problems.h"
#include "tests/support/slip_checks.h"

namespace quillo::chemistry {
namespace {

constexpr int DRAWS = 300;

const TypeEntry& typeOf(const std::string& key) {
  for (const auto& grade : chemistryProblems().grades) {
    for (const auto& type : grade.types) {
      if (type.key == key) return type;
    }
  }
  throw std::invalid_argument(key);
}

// The first drawn problem of the type whose question holds both parts and
// whose answer is `answer`.
std::optional<RawProblem> drawn(const std::string& key, const std::string& part,
                                const std::string& otherPart, const std::string& answer) {
  Random random(5);
  for (int draw = 0; draw < 20000; ++draw) {
    RawProblem problem = typeOf(key).gen(random);
    if (problem.question.find(part) != std::string::npos &&
        problem.question.find(otherPart) != std::string::npos && problem.answer == answer)
      return problem;
  }
  return std::nullopt;
}

TEST(ChemistrySlips, SeenFaultsGiveTheSlipsPupilsMake) {
  struct Row {
    const char* type;
    const char* part;  // parts of the question
    const char* otherPart;
    const char* answer;
    std::set<std::string> slips;  // the wrong answers pupils give; three are offered
  };
  const Row rows[] = {
      // Once 氮 / 锌 / 铁 beside Mn: names among symbols.
      {"element", "锰的元素符号是", "", "Mn", {"Mg", "Mo", "Na"}},
      {"element", "元素符号 Mn 表示", "", "锰", {"镁", "钼", "钠"}},
      // Once "F，第二周期ⅦA族" beside "第二周期ⅦA族": two right options.
      {"periodic",
       "元素 F 在周期表",
       "",
       "第二周期ⅦA族",
       {"第七周期ⅡA族", "第二周期0族", "第三周期ⅦA族"}},
      {"periodic", "位于第三周期ⅠA族", "", "Na", {"Mg", "Li", "Al"}},
      // Once 铅 / 钠 / 铜 for 汞和铅: only the two named can answer.
      {"metal", "汞", "金属活动性较强", "铅", {"汞"}},
      {"formula", "氧化铁的化学式", "", "Fe₂O₃", {"FeO", "Fe₃O₄", "Fe₃O₂"}},
      {"formula", "氧化铝的化学式", "", "Al₂O₃", {"AlO", "Al₃O₂", "Al₂O"}},
      {"mixCalc", "", "", "Fe₃O₄", {"Fe₂O₃", "FeO"}},
      {"valence", "Fe₂O₃ 中铁元素", "", "+3", {"-3", "+2", "0"}},
      {"rxnType", "Zn + H₂SO₄", "", "置换反应", {"化合反应", "分解反应", "复分解反应"}},
      {"organicCalc",
       "C₂H₅OH",
       "",
       "3 mol",
       {"6 mol", "4.5 mol", "3.5 mol", "2 mol", "30 mol", "300 mol", "0.3 mol", "0.03 mol"}},
  };
  for (const auto& row : rows) {
    auto problem = drawn(row.type, row.part, row.otherPart, row.answer);
    ASSERT_TRUE(problem.has_value()) << row.type << ": " << row.part;
    EXPECT_EQ(problem->slips.size(), std::min<std::size_t>(3, row.slips.size()))
        << problem->question;
    for (const auto& slip : problem->slips)
      EXPECT_EQ(row.slips.count(slip), 1u) << problem->question << ": " << slip;
  }
}

TEST(ChemistrySlips, EveryTypeOffersSoundSlips) {
  // Comparisons of two named metals and the three iron oxides have fewer
  // wrong answers than three, as do the table facts that ask a two-way question.
  const std::set<std::string> fewer = {"metal", "mixCalc", "electro", "equilibrium", "electro2"};
  for (const auto& edition : chemistryProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        Random random(static_cast<std::uint64_t>(type.key.size() * 7919 + 5));
        for (int draw = 0; draw < DRAWS; ++draw) {
          RawProblem problem = type.gen(random);
          std::string where = edition.value + "/" + grade.value + "/" + type.key + ": " +
                              problem.question + " → " + problem.answer;
          if (fewer.count(type.key) == 0) {
            EXPECT_EQ(problem.slips.size(), 3u) << where;
          } else {
            EXPECT_GE(problem.slips.size(), 1u) << where;
          }
          for (const auto& fault : testing::slipFaults(problem))
            ADD_FAILURE() << where << ": " << fault;
        }
      }
    }
  }
}

}  // namespace
}  // namespace quillo::chemistry
