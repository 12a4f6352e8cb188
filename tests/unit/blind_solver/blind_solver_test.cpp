/*
 * Checks the blind solver on fixed items, then uses it to measure how much the options of
 * generated quizzes give away. The fixed tables pin both the option and the cue, and test that the
 * fallback draw is spread over the options. The last test builds quizzes for the registered
 * subjects, sums the solver's results per subject and per item type, prints them and holds them to
 * limits. Its seeds are fixed, so a failing figure can be reproduced by running it again.
 */
#include "tests/unit/blind_solver/blind_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "quiz/assembly.h"
#include "quiz/registry.h"

namespace quillo::testing {
namespace {

// One fixed item and the expected result. `picked` is an index into `options`; the guessing test
// fills it with 0 and does not read it.
struct CueCase {
  const char* shows;
  std::string question;
  std::vector<std::string> options;
  std::size_t picked;
  Cue cue;
};

TEST(BlindSolver, PicksTheOptionACueSinglesOut) {
  // Besides its own cue, a row depends on the earlier cues abstaining. "the only unit" reaches the
  // odd shape because its patterns differ, none of its options is in the question, and all four
  // count as digits, a script the question uses.
  const std::vector<CueCase> cases = {
      {"neighbours of a product",
       "243 × 67",
       {"16280", "16282", "16281", "16283"},
       2,
       Cue::numericRun},
      {"neighbours of a quotient, same remainder",
       "675 ÷ 81",
       {"10 余 27", "8 余 27", "7 余 27", "9 余 27"},
       1,
       Cue::numericRun},
      {"decimals a whole apart",
       "62.2 - 31.5",
       {"31.7", "29.7", "32.7", "30.7"},
       3,
       Cue::numericRun},
      {"three in a run: the middle", "3 × 8", {"25", "23", "24"}, 2, Cue::numericRun},
      {"the listed word",
       "Which is not a fruit? pineapple, banana, sheep",
       {"red", "sheep", "green"},
       1,
       Cue::inQuestion},
      {"a number inside a longer one is not written there",
       "240 ÷ 10",
       {"24", "2400", "10"},
       2,
       Cue::inQuestion},
      {"an English stem",
       "写出复数形式：leaf",
       {"keys", "leaves", "feet", "dogs"},
       1,
       Cue::sharedStem},
      {"two Han characters of the question",
       "遗传物质主要存在于细胞的哪一部分",
       {"细胞核中", "叶绿体", "液泡", "线粒体"},
       0,
       Cue::sharedStem},
      {"the script of the question", "5 + 3", {"八", "eight", "8"}, 2, Cue::questionScript},
      {"the only unit", "电压 6 V，电流 2 A，电阻是", {"12", "3 Ω", "4", "8"}, 1, Cue::oddShape},
      {"the only title in brackets",
       "中国近代史上第一个不平等条约",
       {"马关条约", "辛丑条约", "《南京条约》", "北京条约"},
       2,
       Cue::oddShape},
      {"the only symbol among names",
       "写出元素符号：锰",
       {"氮", "锌", "Mn", "铁"},
       2,
       Cue::oddShape},
      {"one more digit", "573 × 17", {"9741", "8741", "10741", "9641"}, 2, Cue::oddShape},
      {"one longer word", "写出反义词：up", {"down", "goes", "left", "there"}, 3, Cue::oddShape},
  };
  for (const auto& c : cases) {
    // A fresh generator for each row keeps the rows independent of their order.
    Random random(1);
    auto pick = pickBlindly(c.question, c.options, random);
    EXPECT_EQ(pick.option, c.picked) << c.shows;
    EXPECT_EQ(pick.cue, c.cue) << c.shows << ": " << cueName(pick.cue);
  }
}

TEST(BlindSolver, GuessesFairlyWhereNoCueSinglesOneOut) {
  // Here every cue must abstain. "runed" and "runned" both share the stem "run", so neither is
  // singled out; their lengths 3, 5, 4 and 6 all differ, and the length classes split two against
  // two.
  const std::vector<CueCase> cases = {
      {"slips of one product", "573 × 17", {"9741", "8741", "9731", "9641"}, 0, Cue::guess},
      {"forms of one word", "写出过去式：run", {"ran", "runed", "rann", "runned"}, 0, Cue::guess},
      {"words of one length",
       "看拼音写词语：fēng shōu",
       {"丰收", "演奏", "跨越", "拥抱"},
       0,
       Cue::guess},
      {"the two named things", "汞和铅，较强的是", {"汞", "铅"}, 0, Cue::guess},
  };
  for (const auto& c : cases) {
    // Made once per row, outside the rounds: seeding it again in each round would repeat the same
    // draw 400 times.
    Random random(5);
    std::vector<int> chosen(c.options.size());
    for (int round = 0; round < 400; ++round) {
      auto pick = pickBlindly(c.question, c.options, random);
      ASSERT_EQ(pick.cue, Cue::guess) << c.shows << ": " << cueName(pick.cue);
      ++chosen[pick.option];
    }
    // Each option must be drawn more than half as often as a perfectly even split would give: over
    // 50 times of 400 with four options, over 100 with two.
    for (int times : chosen) EXPECT_GT(times, 400 / static_cast<int>(chosen.size()) / 2) << c.shows;
  }
}

// What one group of items (a subject, or one type of it) gives the solver.
struct Tally {
  int items = 0;
  double chance = 0;  // the sum of 1 / options
  int right = 0;
  std::map<Cue, std::pair<int, int>> cues;  // times used, times right
  std::string example;
  bool cueExample = false;

  // Both percentages give 0 for an empty tally instead of dividing by zero.
  double accuracy() const { return items ? 100.0 * right / items : 0; }
  // Averages the odds item by item, so items with different numbers of options can be mixed: one
  // with four and one with two give (0.25 + 0.5) / 2 = 37.5 %.
  double chancePercent() const { return items ? 100.0 * chance / items : 0; }
};

struct SubjectFigures {
  Tally choice;
  std::map<std::string, Tally> byType;
  std::map<std::string, int> judgeAnswers;
  int judgeItems = 0;

  // The score of a pupil who gives the commonest answer every time: 12 of one answer and 8 of the
  // other make 60 %.
  double judgeMajority() const {
    int most = 0;
    for (const auto& [answer, times] : judgeAnswers) most = std::max(most, times);
    return judgeItems ? 100.0 * most / judgeItems : 0;
  }
};

// Items without a type key are grouped by their source; the "bank " prefix sets those groups apart
// in the printout.
std::string typeOf(const QuizItem& item) {
  if (!item.typeKey.empty()) return item.typeKey;
  return "bank " + item.source;
}

std::string shown(const QuizItem& item, const BlindPick& pick) {
  std::string options;
  for (const auto& option : item.options) options += (options.empty() ? "" : " / ") + option;
  return item.question + " | " + options + " → " + item.options[pick.option] + " (" +
         cueName(pick.cue) + ")";
}

// `pick` must come from this item and its options must not be empty, since the chance share
// divides by their number.
void count(Tally& tally, const QuizItem& item, const BlindPick& pick, bool right) {
  ++tally.items;
  tally.chance += 1.0 / static_cast<double>(item.options.size());
  tally.right += right ? 1 : 0;
  // The map entry starts at {0, 0} when a cue is first met, and the references update it in place.
  auto& [used, hits] = tally.cues[pick.cue];
  ++used;
  hits += right ? 1 : 0;
  // The example shows a cue at work where there is one.
  if (tally.example.empty() || (right && pick.cue != Cue::guess && !tally.cueExample)) {
    tally.example = shown(item, pick);
    tally.cueExample = right && pick.cue != Cue::guess;
  }
}

void print(const std::string& subject, const SubjectFigures& figures) {
  const Tally& all = figures.choice;
  std::printf(
      "%s: %d choice items, chance %.1f %%, blind solver %.1f %% (%+.1f); "
      "%d true/false items, majority answer %.1f %%\n",
      subject.c_str(), all.items, all.chancePercent(), all.accuracy(),
      all.accuracy() - all.chancePercent(), figures.judgeItems, figures.judgeMajority());
  std::string cues;
  for (const auto& [cue, result] : all.cues) {
    char line[96];
    std::snprintf(line, sizeof line, "  %s %d (%d right)", cueName(cue), result.first,
                  result.second);
    cues += line;
  }
  std::printf("  cues:%s\n", cues.c_str());
  // The pointers lead into figures.byType, which outlives this list and is not changed here.
  std::vector<std::pair<std::string, const Tally*>> types;
  // A type met a few times only says little.
  for (const auto& [type, tally] : figures.byType) {
    if (tally.items >= 5) types.emplace_back(type, &tally);
  }
  auto gain = [](const Tally& tally) { return tally.accuracy() - tally.chancePercent(); };
  // Among types that give as much away, the ones pupils meet most come first.
  std::stable_sort(types.begin(), types.end(), [&](const auto& a, const auto& b) {
    if (gain(*a.second) != gain(*b.second)) return gain(*a.second) > gain(*b.second);
    return a.second->items > b.second->items;
  });
  // Counts gains over 10 points, whereas the list below shows smaller gains too, so its length can
  // differ from this number.
  auto giving = std::count_if(types.begin(), types.end(),
                              [&](const auto& type) { return gain(*type.second) > 10.0; });
  std::printf(
      "  worst types (solver %% against chance %%, items; %d of %d types beat chance by "
      "over 10 points):\n",
      static_cast<int>(giving), static_cast<int>(types.size()));
  for (std::size_t i = 0; i < types.size() && i < 15; ++i) {
    const Tally& tally = *types[i].second;
    // The types are sorted by falling gain, so after the first one that does not beat chance no
    // later one does.
    if (tally.accuracy() <= tally.chancePercent()) break;
    std::printf("    %-28s %5.1f %5.1f %5d  %s\n", types[i].first.c_str(), tally.accuracy(),
                tally.chancePercent(), tally.items, tally.example.c_str());
  }
}

// Every subject, edition and grade, choice, mixed and true/false quizzes over
// several seeds: a pupil who reads only the shape of the options may not do
// much better than chance, and one who always answers the same to a
// true/false item may not do much better than half.
TEST(BlindSolver, GainsLittleOverChanceInEverySubject) {
  constexpr int seeds = 10;
  constexpr int perQuiz = 20;
  // Separate from the quiz generators, so the solver's guesses have no influence on which items
  // are built.
  Random guesses(27);
  std::map<std::string, SubjectFigures> figures;
  for (const auto& subject : SUBJECTS()) {
    // References into a std::map stay valid when other subjects are added.
    SubjectFigures& mine = figures[subject.key];
    for (const auto& edition : subject.engine->editions) {
      for (const auto& grade : edition.grades) {
        for (const char* quizType : {"choice", "mix", "judge"}) {
          for (int seed = 1; seed <= seeds; ++seed) {
            QuizSetup setup{subject.key, edition.value, grade.value, 0, perQuiz, quizType, ""};
            Random random(static_cast<std::uint64_t>(seed));
            for (const auto& item : buildQuiz(setup, random)) {
              // Judge items are told by their own type, not by the quiz type, because a mixed quiz
              // may hold them as well.
              if (item.type == "judge") {
                ++mine.judgeItems;
                ++mine.judgeAnswers[item.answer];
                continue;
              }
              // An item without options has to be skipped: neither the solver nor the tally can
              // take one.
              if (item.type != "choice" || item.options.empty()) continue;
              auto pick = pickBlindly(item.question, item.options, guesses);
              // Compares texts, because an item states its answer as text and not as an index.
              bool right = item.options[pick.option] == item.answer;
              // The same pick goes into both tallies, so the guess is drawn once and the type
              // figures add up to the subject's.
              count(mine.choice, item, pick, right);
              count(mine.byType[typeOf(item)], item, pick, right);
            }
          }
        }
      }
    }
  }
  for (const auto& subject : SUBJECTS()) {
    const SubjectFigures& mine = figures[subject.key];
    print(subject.key, mine);
    SCOPED_TRACE(subject.key);
    // Without this a subject with no choice items would pass the next check, as 0 is below 0 + 10.
    // The judge items are guarded in the same way.
    EXPECT_GT(mine.choice.items, 0);
    EXPECT_LE(mine.choice.accuracy(), mine.choice.chancePercent() + 10.0);
    EXPECT_GT(mine.judgeItems, 0);
    EXPECT_LE(mine.judgeMajority(), 60.0);
  }
  std::fflush(stdout);
}

}  // namespace
}  // namespace quillo::testing
