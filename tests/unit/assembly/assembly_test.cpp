#include "quiz/assembly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "bank/exam_bank.h"
#include "bank/facts/facts.h"
#include "engine/grading.h"
#include "engine/text.h"
#include "quiz/curriculum.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

QuizItem item(const std::string& name) {
  QuizItem value;
  value.question = name;
  return value;
}

std::vector<std::string> questions(const std::vector<QuizItem>& items) {
  std::vector<std::string> out;
  for (const auto& value : items) out.push_back(value.question);
  return out;
}

TEST(SpreadInto, PlacesAddedItemsEvenly) {
  std::vector<QuizItem> base, added;
  for (int i = 0; i < 6; ++i) base.push_back(item("B" + std::to_string(i)));
  for (int i = 0; i < 4; ++i) added.push_back(item("F" + std::to_string(i)));
  EXPECT_EQ(questions(spreadInto(base, added)),
            (std::vector<std::string>{"B0", "F0", "B1", "F1", "B2", "F2", "B3", "F3", "B4", "B5"}));
  EXPECT_EQ(questions(spreadInto({}, added)), (std::vector<std::string>{"F0", "F1", "F2", "F3"}));
  EXPECT_EQ(questions(spreadInto(base, {})).size(), 6u);
  std::vector<QuizItem> long_base;
  for (int i = 0; i < 9; ++i) long_base.push_back(item("B" + std::to_string(i)));
  // gap 3: positions 3 and 7
  auto spread = questions(spreadInto(long_base, {item("X"), item("Y")}));
  EXPECT_EQ(spread[3], "X");
  EXPECT_EQ(spread[7], "Y");
}

// The invariants every built quiz keeps, whatever its setup.
void expectSoundQuiz(const QuizSetup& setup, const std::vector<QuizItem>& items) {
  SCOPED_TRACE(setup.subject + " " + setup.grade + " " + setup.quizType + " unit " + setup.unit);
  ASSERT_LE(items.size(), static_cast<std::size_t>(setup.count));
  for (const auto& value : items) {
    EXPECT_FALSE(value.question.empty());
    EXPECT_FALSE(value.answer.empty());
    EXPECT_NE(value.subject, "mixed");
    EXPECT_TRUE(value.type == "blank" || value.type == "choice" || value.type == "judge")
        << value.type;
    EXPECT_TRUE(checkAnswer(value, value.answer)) << value.question << " / " << value.answer;
    if (value.type == "choice") {
      std::set<std::string> distinct(value.options.begin(), value.options.end());
      EXPECT_GE(value.options.size(), 2u);
      EXPECT_LE(value.options.size(), 4u);
      EXPECT_EQ(distinct.size(), value.options.size()) << value.question;
      EXPECT_EQ(std::count(value.options.begin(), value.options.end(), value.answer), 1)
          << value.question;
    }
    if (value.type == "judge") {
      EXPECT_TRUE(value.answer == "对" || value.answer == "错");
    }
    // A quiz of one type holds only that type, however short it falls.
    if (setup.quizType != "mix") {
      EXPECT_EQ(value.type, setup.quizType) << value.question;
    }
  }
}

TEST(BuildQuiz, KeepsItsInvariantsOverManySeeds) {
  std::vector<QuizSetup> setups;
  for (const char* type : {"mix", "choice", "judge", "blank"}) {
    for (int count : {10, 20, 30}) {
      setups.push_back({"math", "pep", "g1", 0, count, type, ""});
      setups.push_back({"math", "pep", "g3", 2, count, type, ""});
      setups.push_back({"mixed", "pep", "g8", 0, count, type, ""});
      setups.push_back({"chinese", "pep", "g7", 0, count, type, ""});
      setups.push_back({"physics", "pep", "g8", 0, count, type, "p8a5"});
    }
  }
  for (const auto& setup : setups) {
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
      Random random(seed);
      auto items = buildQuiz(setup, random);
      expectSoundQuiz(setup, items);
      std::set<std::string> seen;
      std::size_t curated = 0;
      for (const auto& value : items) {
        if (!value.grade.empty())
          ++curated;  // curated choice and true/false items keep their grade
        // A fill-in quiz takes no fixed item, so every item is built and unique.
        if (setup.quizType == "blank") {
          EXPECT_TRUE(seen.insert(value.question).second) << value.question;
        }
      }
      std::size_t fixedTaken = curated;
      EXPECT_LE(fixedTaken, static_cast<std::size_t>(std::ceil(setup.count * 0.4)));
    }
  }
}

// What a pupil compares when reading two items: the text without spacing
// and punctuation.
std::string bare(std::string_view text) {
  static const std::u32string ignored = U"。，、？！：；“”‘’\"'《》（）()?.,!:; ";
  std::u32string out;
  for (char32_t c : toCodePoints(text)) {
    if (!isWhiteSpace(c) && ignored.find(c) == std::u32string::npos) out.push_back(c);
  }
  return toUtf8(out);
}

bool isFraction(const std::string& text) {
  auto slash = text.find('/');
  return slash != std::string::npos && slash > 0 && slash + 1 < text.size() &&
         std::all_of(text.begin(), text.end(), [](char c) {
           return c == '/' || c == '-' || std::isdigit(static_cast<unsigned char>(c));
         });
}

// A fill-in sentence with its blank filled, or the question as it stands.
std::string statedFact(const QuizItem& value) {
  auto blank = value.question.find("__");
  if (blank == std::string::npos || value.type == "judge") return bare(value.question);
  auto end = value.question.find_first_not_of('_', blank);
  if (end == std::string::npos) end = value.question.size();
  return bare(value.question.substr(0, blank) + value.answer + value.question.substr(end));
}

// For a false statement formed from a fact row: whether the word put in place
// of the row's answer answers another row of the same kind. Statements not
// formed from a row pass.
bool swapsWithinKind(const QuizItem& value) {
  using namespace bank;
  for (auto table : {LITERATURE(), HISTORY(), GEO(), BIO(), POL(), PHYS_FACTS(), CHEM_FACTS()}) {
    for (const auto& row : table) {
      const std::string text = row.text, answer = row.a;
      if (answer != value.truth) continue;
      auto at = text.find(answer);
      std::string prefix = text.substr(0, at), suffix = text.substr(at + answer.size());
      const std::string& question = value.question;
      if (!question.starts_with(prefix) || !question.ends_with(suffix) ||
          question.size() <= prefix.size() + suffix.size()) {
        continue;
      }
      std::string put =
          question.substr(prefix.size(), question.size() - prefix.size() - suffix.size());
      for (std::string_view slip : row.slips) {
        if (put == slip) return true;
      }
      for (const auto& other : table) {
        if (put == other.a && std::string_view(row.kind) == other.kind && *row.kind) return true;
      }
      return false;
    }
  }
  return true;
}

// Every subject, every grade, every quiz type, several seeds: a quiz never
// repeats an item, asks one named fact twice or states another item's answer (1), swaps a false
// statement's answer only for a wrong answer its row names or one of its kind (2), offers options
// of the answer's kind that the question does not quote (4), and spreads its true/false items
// through a mix quiz (5).
TEST(BuildQuiz, ReadsAsATeacherWouldHandItOut) {
  std::vector<std::string> subjects = {"mixed"};
  for (const auto& subject : SUBJECTS()) subjects.push_back(subject.key);
  for (const auto& subject : subjects) {
    for (int grade = 1; grade <= 12; ++grade) {
      for (const char* type : {"mix", "choice", "judge", "blank"}) {
        for (std::uint64_t seed = 0; seed < 3; ++seed) {
          QuizSetup setup{subject, "pep", "g" + std::to_string(grade), 0, 30, type, ""};
          Random random(seed);
          auto items = buildQuiz(setup, random);
          SCOPED_TRACE(subject + " " + setup.grade + " " + type + " seed " + std::to_string(seed));
          std::set<std::string> facts;
          for (const auto& value : items) {
            EXPECT_TRUE(facts.insert(statedFact(value)).second) << "repeated: " << value.question;
            if (value.bank && value.type == "judge" && value.answer == "错") {
              EXPECT_TRUE(swapsWithinKind(value)) << "absurd false statement: " << value.question;
            }
          }
          // One named fact ("卢沟桥事变") is asked once, however it is worded.
          std::set<std::string> named;
          for (const auto& value : items) {
            std::string answer = bare(value.type == "judge" ? value.truth : value.answer);
            if (codePointLength(answer) < 4 || !containsCjkIdeograph(answer)) continue;
            EXPECT_TRUE(named.insert(answer).second) << "asked twice: " << answer;
          }
          for (const auto& value : items) {
            if (value.type == "judge") continue;
            std::string answer = bare(value.answer);
            // Long Chinese answers (a poem line, a name with its work) given
            // away by another item's text.
            if (codePointLength(answer) < 5 || !containsCjkIdeograph(answer)) continue;
            for (const auto& other : items) {
              if (&other == &value) continue;
              EXPECT_EQ(bare(other.question).find(answer), std::string::npos)
                  << "\"" << other.question << "\" gives away \"" << value.question << "\"";
            }
          }
          for (const auto& value : items) {
            if (value.type != "choice") continue;
            for (const auto& option : value.options) {
              // A problem's own slips are the mistakes its generator names
              // (1/5 ÷ 1/3 → 15, a value copied from the question); their
              // tests check them, these rules check what a pool gives.
              if (std::find(value.slips.begin(), value.slips.end(), option) != value.slips.end())
                continue;
              if (isFraction(value.answer)) {
                EXPECT_TRUE(isFraction(option)) << value.question << " offers " << option;
              }
              // A number copied from the question with nothing worked out is a
              // slip pupils make; a quoted word is one no pupil would pick,
              // unless the question names every option (a pair to choose from).
              bool counted = std::any_of(option.begin(), option.end(),
                                         [](char c) { return c >= '0' && c <= '9'; });
              bool allNamed = std::all_of(value.options.begin(), value.options.end(),
                                          [&](const std::string& each) {
                                            return value.question.find(each) != std::string::npos;
                                          });
              if (option == value.answer || !containsCjkIdeograph(option) || counted || allNamed)
                continue;
              EXPECT_EQ(value.question.find(option), std::string::npos)
                  << value.question << " quotes its option " << option;
            }
          }
          if (std::string(type) == "mix") {
            std::size_t judges = 0, lastJudge = 0;
            for (std::size_t i = 0; i < items.size(); ++i) {
              if (items[i].type != "judge") continue;
              ++judges;
              lastJudge = i;
            }
            if (judges >= 2 && judges * 2 <= items.size()) {
              EXPECT_GE(lastJudge, items.size() / 2) << "true/false items bunched at the start";
            }
          }
        }
      }
    }
  }
}

TEST(BuildQuiz, MixAlternatesFillInAndChoiceStartingWithFillIn) {
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    Random random(seed);
    auto items = buildQuiz({"math", "pep", "g2", 0, 20, "mix", ""}, random);
    ASSERT_EQ(items.size(), 20u);
    std::vector<std::string> rest;
    int judges = 0;
    for (const auto& value : items) {
      if (!value.grade.empty()) continue;  // curated items spread in
      if (value.type == "judge") {
        if (!value.bank) ++judges;
        continue;
      }
      rest.push_back(value.type);
    }
    EXPECT_LE(judges, 4);
    // g2 answers are numeric, so every choice finds distractors: strict alternation
    for (std::size_t i = 0; i < rest.size(); ++i) {
      if (rest[i] == "judge") continue;
      EXPECT_EQ(rest[i], i % 2 == 0 ? "blank" : "choice") << "seed " << seed << " position " << i;
    }
  }
}

TEST(BuildQuiz, UnitModeUsesOnlyTheUnitsSources) {
  for (std::uint64_t seed = 0; seed < 10; ++seed) {
    Random random(seed);
    auto chemistry = buildQuiz({"chemistry", "pep", "g9", 0, 10, "mix", "c9a1"}, random);
    EXPECT_FALSE(chemistry.empty());
    for (const auto& value : chemistry) {
      EXPECT_TRUE(value.bank) << value.question;
      EXPECT_TRUE(value.grade.empty()) << "curated entry in unit mode: " << value.question;
    }
    auto unit = buildQuiz({"math", "pep", "g1", 0, 10, "mix", "m1a3"}, random);
    for (const auto& value : unit) {
      EXPECT_TRUE(value.grade.empty()) << "curated entry in unit mode: " << value.question;
      if (!value.bank) {
        EXPECT_NE(value.question.find(" + "), std::string::npos) << value.question;
      }
    }
  }
  Random random(1);
  auto unknownUnit = buildQuiz({"math", "pep", "g1", 0, 10, "mix", "zz9"}, random);
  EXPECT_EQ(unknownUnit.size(), 10u);  // an unknown unit key behaves as grade mode
}

TEST(BuildQuiz, EmptyWhenNothingTeachesTheGrade) {
  Random random(1);
  EXPECT_TRUE(buildQuiz({"mixed", "pep", "g13", 0, 10, "mix", ""}, random).empty());
  EXPECT_TRUE(buildQuiz({"math", "pep", "g1", 0, 0, "mix", ""}, random).empty());
}

// Every setup the setup screen can offer (subject, edition, one of its
// grades, whole grade or, in "pep", one unit, every tier and quiz type) gives a quiz;
// the screen refuses to start the ones that give nothing, so none may. A unit
// of a few fill-in facts may have no honest choice or true/false item: the
// screen says so before the start, so those are listed, not failed.
TEST(QuizCapacity, EverySetupOnOfferGivesItems) {
  std::vector<std::string> empty;
  int setups = 0;
  for (const auto& subject : SUBJECTS()) {
    for (const auto& edition : subject.engine->editions) {
      for (const auto& grade : edition.grades) {
        // Units are offered for the "pep" edition only.
        std::vector<std::string> units = {""};
        if (edition.value == "pep") {
          for (const auto& semester : unitSemestersFor(subject.key, grade.value)) {
            for (const auto& unit : semester.units) units.push_back(unit.k);
          }
        }
        for (const auto& unit : units) {
          for (const auto& tier : DIFF_TIERS()) {
            for (const auto& type : QUIZ_TYPES()) {
              QuizSetup setup{subject.key, edition.value, grade.value, tier.value,
                              10,          type.value,    unit};
              Random random(static_cast<std::uint64_t>(++setups));
              if (buildQuiz(setup, random).empty()) {
                std::string value = type.value;
                if (!unit.empty() && (value == "choice" || value == "judge")) {
                  std::cout << "unit without " << value << " items: " << subject.key << " "
                            << grade.value << " " << unit << " tier " << tier.value << "\n";
                  continue;
                }
                empty.push_back(subject.key + " " + edition.value + " " + grade.value + " unit=" +
                                unit + " tier=" + std::to_string(tier.value) + " " + type.value);
              }
            }
          }
        }
      }
    }
  }
  EXPECT_GT(setups, 1000);
  std::string listed;
  for (const auto& setup : empty) listed += "\n  " + setup;
  EXPECT_TRUE(empty.empty()) << empty.size() << " setups give no items:" << listed;
}

TEST(QuizCapacity, IsTheFewestAFullBuildGivesCappedAtTheCeiling) {
  const QuizSetup plenty{"math", "pep", "g3", 0, 10, "mix", ""};
  EXPECT_EQ(quizCapacity(plenty, 40), 40);
  EXPECT_EQ(quizCapacity(plenty, 0), 0);
  const QuizSetup nothing{"mixed", "pep", "g13", 0, 10, "mix", ""};
  EXPECT_EQ(quizCapacity(nothing, 40), 0);
  // A setup whose sources run out: the figure is what a quiz really holds.
  const QuizSetup scarce{"geography", "pep", "g12", 0, 10, "judge", ""};
  int available = quizCapacity(scarce, 100);
  EXPECT_GT(available, 0);
  EXPECT_LT(available, 100);
  for (std::uint64_t seed : {7u, 8u, 9u}) {
    Random random(seed);
    QuizSetup asked = scarce;
    asked.count = 100;
    EXPECT_GE(static_cast<int>(buildQuiz(asked, random).size()), available - 3) << seed;
  }
}

TEST(BankCapacity, CountsBankAndPatternSources) {
  EXPECT_EQ(bankCapacity(std::string("math"), "g1", std::string("zz9")), 0);
  EXPECT_EQ(bankCapacity(std::nullopt, "g8", std::nullopt) >=
                static_cast<int>(bank::bankFor(std::nullopt, "g8").size()),
            true);
  const Unit* unit = findUnit("math", "g1", "m1a1");
  ASSERT_NE(unit, nullptr);
  EXPECT_GE(bankCapacity(std::string("math"), "g1", std::string("m1a1")),
            25 * static_cast<int>(unit->types->size()));
}

}  // namespace
}  // namespace quillo
