// The generated bank: which sources serve a selection, in what order, how
// much they are worth, and whether the items they make are sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"
#include "engine/grades.h"
#include "quiz/curriculum.h"

namespace quillo::bank {
namespace {

using OptionalText = std::optional<std::string>;

// The order matters: the capacity table reads indexes 1 to 8 as g2 to g9, so a grade inserted or
// moved here would shift the expected numbers.
const std::vector<std::string> GRADES = {"g1", "g2", "g3", "g4",  "g5",  "g6",
                                         "g7", "g8", "g9", "g10", "g11", "g12"};

// Searches bytes, which works for UTF-8 text too. An empty part counts as found, and the checks
// below rely on that to reject an empty substitute or an empty shown line.
bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The nullopt row is the sum of the nine subject rows, column by column: for g8, 180 + 126 + 80 +
// 498 + 84 + 87 + 60 + 51 = 1166. A changed subject number therefore needs the same change in the
// last row.
TEST(PatternCapacity, GradeModeTable) {
  struct Row {
    OptionalText subject;
    std::vector<int> g2ToG9;
  };
  const std::vector<Row> table = {
      {"math", {120, 420, 840, 1080, 1080, 240, 180, 300}},
      {"chinese", {0, 28, 32, 72, 44, 92, 126, 94}},
      {"english", {0, 0, 0, 120, 80, 160, 80, 80}},
      {"physics", {0, 0, 0, 0, 0, 0, 498, 348}},
      {"chemistry", {0, 0, 0, 0, 0, 0, 0, 378}},
      {"biology", {0, 0, 0, 0, 0, 54, 84, 0}},
      {"history", {0, 0, 0, 0, 0, 69, 87, 51}},
      {"geography", {0, 0, 0, 0, 0, 75, 60, 0}},
      {"politics", {0, 0, 0, 0, 0, 42, 51, 21}},
      {std::nullopt, {120, 448, 872, 1272, 1204, 732, 1166, 1272}},
  };
  for (const auto& row : table) {
    for (std::size_t i = 0; i < GRADES.size(); ++i) {
      // Index 1 is g2 and index 8 is g9. The other four grades, g1 and g10 to g12, must be worth
      // zero, and the test also keeps i - 1 inside the eight columns.
      bool taught = i >= 1 && i <= 8;
      int expected = taught ? row.g2ToG9[i - 1] : 0;
      EXPECT_EQ(patternCapacity(row.subject, GRADES[i], nullptr), expected)
          << row.subject.value_or("null") << " " << GRADES[i];
    }
  }
}

// The rows fix what a source is worth: four generators give 240, so one gives 60, and eleven facts
// give 33, so one gives 3. One generator with three facts is then 60 + 9 = 69. A known unit
// without such sources is worth 0, while a key that does not resolve gets the number of the whole
// grade.
TEST(PatternCapacity, UnitModeCountsOnlyTheUnitsGeneratorsAndTaggedFacts) {
  struct Case {
    std::string subject, grade;
    OptionalText unit;
    int expected;
  };
  const std::vector<Case> cases = {
      {"math", "g6", "m6b2", 240},      // four generators
      {"physics", "g8", "p8a5", 69},    // one generator, three facts
      {"physics", "g8", "p8a4", 33},    // eleven facts only
      {"chemistry", "g9", "c9b4", 33},  // eleven facts only
      {"math", "g1", "m1a1", 0},        // engine types only
      {"math", "g6", "nope", 1080},     // no such unit: grade mode
      {"math", "g5", "m6b2", 1080},     // a unit of another grade: grade mode
      {"physics", "g8", "", 498},       // empty key: grade mode
  };
  for (const auto& c : cases) {
    EXPECT_EQ(patternCapacity(c.subject, c.grade, selectedUnit(c.subject, c.grade, c.unit)),
              c.expected)
        << c.subject << " " << c.grade << " " << c.unit.value_or("-");
  }
}

// Every unit's generators exist in the index and are offered for its grade.
TEST(PatternRegistry, CurriculumGeneratorsAreOfferedForTheirGrade) {
  // Counts the generator keys visited, so the test cannot pass just because no curriculum row
  // names one.
  int checked = 0;
  for (const auto& row : CURRICULUM_ROWS()) {
    for (const auto& key : row.gens) {
      ++checked;
      auto subject = GEN_INDEX().find(row.subject);
      // ASSERT and not EXPECT, because the next line dereferences the iterator and must not run on
      // end().
      ASSERT_NE(subject, GEN_INDEX().end()) << row.k;
      auto def = subject->second.find(key);
      ASSERT_NE(def, subject->second.end()) << row.k << " names unknown generator " << key;
      const auto& grades = def->second->grades;
      EXPECT_NE(std::find(grades.begin(), grades.end(), gradeId(row.grade)), grades.end())
          << row.k << ": " << key << " is not offered in g" << row.grade;
    }
  }
  EXPECT_GT(checked, 0);
}

TEST(PatternRegistry, IndexHoldsEveryGeneratorOnceUnderItsSubject) {
  for (const auto& group : GEN_GROUPS()) {
    EXPECT_FALSE(group.gens->empty()) << group.subject;
    const auto& index = GEN_INDEX().at(group.subject);
    EXPECT_EQ(index.size(), group.gens->size()) << group.subject << " has a repeated key";
    // Compares addresses: the index has to point at the registry's own entries and not at copies,
    // so those vectors must keep their storage while the index is in use.
    for (const auto& def : *group.gens) EXPECT_EQ(index.at(def.key), &def);
  }
}

// The generators of a subject and grade, as (key, label), in registry order.
std::vector<std::string> generatorLabels(const std::string& subject, const std::string& grade) {
  std::vector<std::string> labels;
  for (const auto& group : GEN_GROUPS()) {
    if (group.subject != subject) continue;
    for (const auto& def : *group.gens) {
      if (std::find(def.grades.begin(), def.grades.end(), grade) != def.grades.end()) {
        labels.push_back(def.src);
      }
    }
  }
  // Holds the labels alone, to be compared with an item's source. It is empty for an unknown
  // subject or a grade without generators, so a caller that takes a position modulo the size needs
  // at least one label.
  return labels;
}

// Forty items over twenty sources make two full turns, which shows both the order of the sources
// and that the rotation starts again after the last one.
TEST(PatternProblems, MixedChallengeRotatesOverTwentySourcesInOrder) {
  Random random(8);
  auto items = patternProblems(std::nullopt, "g8", 40, nullptr, random);
  ASSERT_EQ(items.size(), 40u);

  std::vector<std::pair<std::string, std::string>> expected;  // (subject, label or "")
  for (const auto& label : generatorLabels("math", "g8")) expected.emplace_back("math", label);
  for (const auto& label : generatorLabels("physics", "g8"))
    expected.emplace_back("physics", label);
  for (const auto& label : generatorLabels("english", "g8"))
    expected.emplace_back("english", label);
  for (const char* subject : {"chinese", "history", "geography", "biology", "politics", "physics",
                              "chinese", "chinese"}) {
    // These eight sources are not generators and get an empty label, so the loop below compares
    // just their subject. With a total of twenty, the generators must supply the first twelve
    // places.
    expected.emplace_back(subject, "");
  }
  ASSERT_EQ(expected.size(), 20u);
  // The first label is written out because the expected list is built from the registry itself: a
  // reordered registry would change both sides alike and go unnoticed.
  EXPECT_EQ(expected[0].second, "中考高频·二元一次方程组");

  for (std::size_t i = 0; i < items.size(); ++i) {
    // The remainder folds the second turn onto the first, so item 20 must come from the same
    // source as item 0.
    const auto& [subject, label] = expected[i % 20];
    EXPECT_EQ(items[i].subject, subject) << "item " << i;
    if (!label.empty()) {
      EXPECT_EQ(items[i].source, label) << "item " << i;
    }
  }
  // The last three sources are literature facts, couplets and sentence errors.
  EXPECT_EQ(items[18].source.substr(0, items[18].source.find("·")), "中考必背");
  EXPECT_EQ(items[19].source, "中考高频·病句辨析");
}

// A rejected draw (profitLoss, age) is retried on the same source, so the
// rotation still follows the output position.
TEST(PatternProblems, RejectedDrawsKeepTheRotation) {
  Random random(12);
  auto labels = generatorLabels("math", "g5");
  auto items = patternProblems("math", "g5", 600, nullptr, random);
  ASSERT_EQ(items.size(), 600u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // If a rejected draw gave up its turn, each later item would move one place. ASSERT stops at
    // the first mismatch, since one shift would otherwise be reported hundreds of times.
    ASSERT_EQ(items[i].source, labels[i % labels.size()]) << "item " << i;
  }
}

// An unknown grade ("g9x"), a subject that is not taught in the grade and a count of zero must all
// give an empty list and not an error. The mixed selection is asked for with nullopt; the word
// "mixed" is not accepted as a subject.
TEST(PatternProblems, EmptySelectionsGiveNothing) {
  struct Case {
    OptionalText subject;
    std::string grade;
    int count;
  };
  const std::vector<Case> cases = {
      {"math", "g1", 10},     {std::nullopt, "g10", 10}, {std::nullopt, "g12", 10},
      {"english", "g4", 10},  {"physics", "g7", 10},     {"math", "g5", 0},
      {"history", "g9x", 10}, {"mixed", "g8", 10},
  };
  for (const auto& c : cases) {
    Random random(1);
    EXPECT_TRUE(patternProblems(c.subject, c.grade, c.count, nullptr, random).empty())
        << c.subject.value_or("null") << " " << c.grade;
    // The row with count 0 is math in g5, which is worth 1080, so an empty list there says nothing
    // about capacity.
    if (c.count > 0) {
      EXPECT_EQ(patternCapacity(c.subject, c.grade, nullptr), 0);
    }
  }
}

// Options are compared along with the questions, so the order of the choices must come from the
// passed Random as well. A draw from elsewhere, or state left behind by the first call, would show
// up as a difference.
TEST(PatternProblems, SameSeedSameItems) {
  Random first(77), second(77);
  auto a = patternProblems(std::nullopt, "g9", 30, nullptr, first);
  auto b = patternProblems(std::nullopt, "g9", 30, nullptr, second);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].question, b[i].question);
    EXPECT_EQ(a[i].options, b[i].options);
  }
}

// --- Soundness of the items against the fact tables ---------------------------

std::span<const FactEntry> factTableOf(const std::string& subject) {
  // Holds the functions and not their spans, so a table is fetched only when its subject is asked
  // for.
  static const std::map<std::string, std::span<const FactEntry> (*)()> tables = {
      {"chinese", LITERATURE}, {"history", HISTORY},    {"geography", GEO},        {"biology", BIO},
      {"politics", POL},       {"physics", PHYS_FACTS}, {"chemistry", CHEM_FACTS},
  };
  auto it = tables.find(subject);
  // A subject without a fact table, such as math, gives an empty span, which checkFactItem reports
  // as a failure.
  return it == tables.end() ? std::span<const FactEntry>() : it->second();
}

// The entry whose sentence, with its answer replaced by `replacement`, is `question`.
const FactEntry* entryBehind(std::span<const FactEntry> table, const std::string& question,
                             const std::string& answer, const std::string& replacement) {
  // Cuts the answer out of the row's sentence and asks whether the question has the same beginning
  // and end. With the text "It is 12 m" and the answer "12", the prefix is "It is " and the suffix
  // " m", so "It is ______ m" leaves "______" as the middle.
  for (const auto& entry : table) {
    std::string text = entry.text;
    if (entry.a != answer) continue;
    auto at = text.find(answer);
    if (at == std::string::npos) continue;
    std::string prefix = text.substr(0, at), suffix = text.substr(at + answer.size());
    // Must come before the comparisons: in a shorter question the prefix and suffix would overlap,
    // and the unsigned subtractions below would wrap around.
    if (question.size() < prefix.size() + suffix.size()) continue;
    if (question.compare(0, prefix.size(), prefix) != 0) continue;
    if (question.compare(question.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    std::string middle =
        question.substr(prefix.size(), question.size() - prefix.size() - suffix.size());
    // An empty replacement accepts any middle. Judge items need this, because their substitute is
    // not known until the row has been found.
    if (replacement.empty() || middle == replacement) return &entry;
  }
  return nullptr;
}

// Whether `word` answers a row of the given kind: a false statement swaps a
// year for a year, a writer for a writer, never a revolution for a founder.
bool answerOfKind(std::span<const FactEntry> table, const std::string& word,
                  const std::string& kind) {
  for (const auto& entry : table) {
    // An empty kind would match other rows that have none, so checkFactItem also demands that the
    // kind is not empty.
    if (word == entry.a && kind == entry.kind) return true;
  }
  return false;
}

const CoupletEntry* coupletWithFirst(const std::string& first) {
  for (const auto& entry : POEMS()) {
    // The pointer is used after the loop, so POEMS() has to hand out lasting storage and not a
    // temporary container. The first matching row wins.
    if (first == entry.a) return &entry;
  }
  return nullptr;
}

const CoupletEntry* coupletWithSecond(const std::string& second) {
  for (const auto& entry : POEMS()) {
    if (second == entry.b) return &entry;
  }
  return nullptr;
}

// Works backwards from the item to the table row that made it, then checks the item against that
// row. A failed ASSERT leaves this helper only; the caller's loop goes on with the next item.
void checkFactItem(const QuizItem& item) {
  auto table = factTableOf(item.subject);
  ASSERT_FALSE(table.empty()) << item.subject;
  if (item.type.empty()) {
    ASSERT_TRUE(has(item.question, "______")) << item.question;
    // The answer could stand a second time elsewhere in the sentence and give the blank away.
    EXPECT_FALSE(has(item.question, item.answer)) << "fill-in shows its answer: " << item.question;
    const FactEntry* entry = entryBehind(table, item.question, item.answer, "______");
    ASSERT_NE(entry, nullptr) << item.question;
    EXPECT_EQ(item.source, entry->src);
    return;
  }
  ASSERT_EQ(item.type, "judge") << item.question;
  // For a judge item the answer field holds just the verdict, so the row is looked up by truth,
  // which carries the right word even when the statement is false.
  const FactEntry* entry = entryBehind(table, item.question, item.truth, "");
  ASSERT_NE(entry, nullptr) << item.question;
  EXPECT_EQ(item.source, entry->src);
  if (item.answer == "对") {
    EXPECT_EQ(item.question, entry->text);
    return;
  }
  ASSERT_EQ(item.answer, "错");
  std::string text = entry->text;
  // The text around the answer is unchanged, so the length difference gives the substitute: with a
  // text of 30 bytes, a truth of 6 and a question of 33, it is 33 - 24 = 9 bytes long and starts
  // where the truth stood.
  auto at = text.find(item.truth);
  std::string substitute =
      item.question.substr(at, item.question.size() - (text.size() - item.truth.size()));
  EXPECT_NE(substitute, item.truth) << item.question;
  EXPECT_FALSE(has(text, substitute)) << "substitute already in the sentence: " << item.question;
  // A wrong answer the row names, else another answer of the row's kind.
  bool named = std::any_of(entry->slips.begin(), entry->slips.end(),
                           [&](const char* slip) { return substitute == slip; });
  if (named) return;
  // Reached when the substitute is not among the row's slips. Borrowing from another row is
  // allowed only if this row lists no slips, and then the borrowed word must answer a row of the
  // same kind.
  EXPECT_TRUE(entry->slips.empty()) << "a row's own wrong answers come first: " << item.question;
  EXPECT_FALSE(std::string(entry->kind).empty()) << "a row without a kind formed " << item.question;
  EXPECT_TRUE(answerOfKind(table, substitute, entry->kind))
      << substitute << " is not of the kind " << entry->kind << ": " << item.question;
}

// Returns the text between `open` and the next closing quote, or "" when `open` is missing.
// Skipping open.size() bytes matters because a Chinese quote takes three bytes. Without a closing
// quote, substr stops at the end and the rest is returned.
std::string quoted(const std::string& text, const std::string& open, std::size_t from = 0) {
  auto start = text.find(open, from);
  if (start == std::string::npos) return "";
  start += open.size();
  auto end = text.find("”", start);
  return text.substr(start, end - start);
}

void checkCoupletItem(const QuizItem& item) {
  std::string first = quoted(item.question, "“");
  // This form quotes the second line of the couplet and asks for the first, so it must be handled
  // before the lookup by first line below.
  if (has(item.question, "的上一句是什么？")) {
    const CoupletEntry* entry = coupletWithSecond(first);
    ASSERT_NE(entry, nullptr) << item.question;
    EXPECT_EQ(item.answer, entry->a);
    return;
  }
  const CoupletEntry* entry = coupletWithFirst(first);
  ASSERT_NE(entry, nullptr) << item.question;
  // The label changes above 6: an entry with 6 still gets the first label, one with 7 the second.
  std::string expectedSource = entry->g <= 6 ? "期末常考·古诗积累" : "中考必背·古诗文名句";
  EXPECT_EQ(item.source, expectedSource);
  if (has(item.question, "的下一句是什么？")) {
    EXPECT_EQ(item.answer, entry->b);
    return;
  }
  ASSERT_EQ(item.type, "judge");
  EXPECT_EQ(item.truth, entry->b);
  // The longer opening text skips the first quoted line, which is the one asked about, and reaches
  // the line offered as its continuation.
  std::string shown = quoted(item.question, "的下一句是“");
  if (item.answer == "对") {
    EXPECT_EQ(shown, entry->b);
  } else {
    ASSERT_EQ(item.answer, "错");
    std::string truth = entry->b;
    // Containment is tested both ways, so a wrong line that merely shortens or extends the true
    // one fails. An empty line fails too.
    EXPECT_FALSE(has(shown, truth) || has(truth, shown)) << item.question;
    EXPECT_NE(coupletWithSecond(shown), nullptr) << shown;
  }
}

void checkSentenceItem(const QuizItem& item) {
  ASSERT_EQ(item.type, "judge");
  bool found = false;
  for (const auto& entry : BINGJU()) {
    // The loop does not stop at a match: if two rows share a sentence, the item must agree with
    // both.
    if (item.question != entry.text) continue;
    found = true;
    EXPECT_EQ(item.answer, entry.wrong ? "错" : "对") << item.question;
    EXPECT_EQ(item.truth, entry.why);
  }
  EXPECT_TRUE(found) << item.question;
}

bool fromCouplet(const QuizItem& item) {
  // These are the two labels checkCoupletItem expects. A new couplet label has to be added here as
  // well, or its items would go on to the generator or fact checks.
  return item.source == "期末常考·古诗积累" || item.source == "中考必背·古诗文名句";
}

bool fromGenerator(const QuizItem& item) {
  const auto& index = GEN_INDEX();
  auto subject = index.find(item.subject);
  if (subject == index.end()) return false;
  // The index is keyed by generator key and not by label, so the label needs a scan.
  for (const auto& [key, def] : subject->second) {
    if (def->src == item.source) return true;
  }
  return false;
}

TEST(PatternProblems, ItemsAreSoundOverManyDraws) {
  std::map<std::string, int> formsSeen;
  for (const auto& grade : GRADES) {
    // The seed comes from the grade's name, so a grade repeats its draws from run to run.
    // std::hash may differ between standard libraries, and the draws with it.
    Random random(std::hash<std::string>{}(grade));
    for (const auto& item : patternProblems(std::nullopt, grade, 1000, nullptr, random)) {
      ASSERT_FALSE(item.question.empty());
      ASSERT_FALSE(item.answer.empty()) << item.question;
      EXPECT_TRUE(item.bank);
      EXPECT_FALSE(item.source.empty());
      EXPECT_NE(item.subject, "mixed");
      bool judged = item.answer == "对" || item.answer == "错";
      // Holds both ways: a judge item must answer 对 or 错, and an item of another type must not.
      EXPECT_EQ(judged, item.type == "judge") << item.question;
      if (item.type == "judge") {
        EXPECT_FALSE(item.truth.empty()) << item.question;
        EXPECT_TRUE(item.options.empty());
      }

      // The order of the branches matters. Sentence and couplet items can be judge items just as
      // facts are, so they are picked out by source first; what is left with a blank or of type
      // judge counts as a fact.
      if (item.source == "中考高频·病句辨析") {
        checkSentenceItem(item);
        ++formsSeen["sentence"];
      } else if (fromCouplet(item)) {
        checkCoupletItem(item);
        ++formsSeen["couplet"];
      } else if (item.type == "choice") {
        EXPECT_EQ(item.subject, "english");
        EXPECT_TRUE(fromGenerator(item)) << item.source;
        ++formsSeen["generator"];
      } else if (item.type.empty() && !has(item.question, "______")) {
        EXPECT_TRUE(fromGenerator(item)) << item.source << ": " << item.question;
        ++formsSeen["generator"];
      } else {
        checkFactItem(item);
        ++formsSeen["fact " + (item.type.empty() ? std::string("blank") : item.answer)];
      }
    }
  }
  for (const char* form :
       {"sentence", "couplet", "generator", "fact blank", "fact 对", "fact 错"}) {
    // A form that was never drawn reads as 0 here and fails, so a checker that was never called
    // cannot look like a passed one.
    EXPECT_GT(formsSeen[form], 0) << form;
  }
}

// In unit mode only facts tagged with the unit serve, besides its generators.
TEST(PatternProblems, UnitModeUsesOnlyTheUnitsSources) {
  struct Case {
    std::string subject, grade, unit;
  };
  for (const auto& c : std::vector<Case>{{"physics", "g8", "p8a4"},
                                         {"physics", "g8", "p8a5"},
                                         {"chemistry", "g9", "c9b4"},
                                         {"math", "g6", "m6b2"}}) {
    const Unit* unit = findUnit(c.subject, c.grade, c.unit);
    ASSERT_NE(unit, nullptr) << c.unit;
    std::set<std::string> labels;
    // A unit without a generator list is treated as having an empty one. The label set then stays
    // empty, and a generator item served for that unit fails.
    for (const auto& key : unit->gens.value_or(std::vector<std::string>{})) {
      labels.insert(GEN_INDEX().at(c.subject).at(key)->src);
    }
    Random random(4);
    auto items = patternProblems(c.subject, c.grade, 60, unit, random);
    // Each fact serves once: a unit of few facts and no generators yields fewer.
    ASSERT_FALSE(items.empty()) << c.unit;
    std::set<std::string> asked;
    for (const auto& item : items) {
      EXPECT_EQ(item.subject, c.subject);
      if (item.type.empty() && !has(item.question, "______")) {
        EXPECT_EQ(labels.count(item.source), 1u) << c.unit << ": " << item.question;
        continue;
      }
      // Generator items have left the loop by now, so they may repeat. A fact question must be
      // new, which insert reports in `second`.
      EXPECT_TRUE(asked.insert(item.question).second) << item.question;
      std::string answer = item.type.empty() ? item.answer : item.truth;
      const FactEntry* entry = entryBehind(factTableOf(c.subject), item.question, answer,
                                           item.type.empty() ? "______" : "");
      ASSERT_NE(entry, nullptr) << c.unit << ": " << item.question;
      EXPECT_EQ(std::string(entry->u), c.unit) << item.question;
    }
  }
}

}  // namespace
}  // namespace quillo::bank
