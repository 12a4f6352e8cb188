/*
 * Draws problems from the Chinese generators with fixed seeds and checks them at four levels: how
 * a question is framed, what a table admits, how an edition puts its grades together, and how a
 * typed answer is graded. The early tests call frames and generators directly, and the later ones
 * go through the registry that chineseProblems() returns. Where a table is small, its rows are
 * turned into the full set of expected questions, so a draw outside the set and a row that is
 * never drawn both fail. Grading is tested twice, on bare answers with no stated kind and on drawn
 * problems that carry one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/text.h"
#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_problems.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {
namespace {

// One Random serves all the draws, so successive problems differ while every run repeats the same
// sequence. Tests that expect full coverage depend on count being large enough for this seed.
std::vector<RawProblem> drawMany(const std::function<RawProblem(Random&)>& generator, int count) {
  Random random(20260101);
  std::vector<RawProblem> problems;
  for (int i = 0; i < count; ++i) problems.push_back(generator(random));
  return problems;
}

// Only the first match is replaced. If from is absent, the failure is recorded and the text comes
// back unchanged, because replace at npos would throw.
std::string replaceOnce(std::string text, const std::string& from, const std::string& to) {
  auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << text;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(ChineseFrames, IdiomBlankHidesEachPositionAndRestoresTheIdiom) {
  std::set<std::string> questions;
  // Putting the answer back into the blank must rebuild the whole idiom, which ties each answer to
  // its own position. 400 draws over four positions leave ample room for each to turn up.
  for (const auto& problem :
       drawMany([](Random& random) { return blankIdiom("百发百中", random); }, 400)) {
    questions.insert(problem.question);
    EXPECT_EQ(replaceOnce(problem.question, "（ ）", problem.answer), "补全成语：百发百中");
  }
  // Both positions of the repeated 百 are blanked, and answered 百.
  EXPECT_EQ(questions, (std::set<std::string>{"补全成语：（ ）发百中", "补全成语：百（ ）百中",
                                              "补全成语：百发（ ）中", "补全成语：百发百（ ）"}));
}

TEST(ChineseFrames, PoemBlankAsksForEitherLineWithoutItsPunctuation) {
  std::set<std::string> answers;
  for (const auto& problem : drawMany(
           [](Random& random) {
             return blankPoem("会挽雕弓如满月", "西北望，射天狼", "诗句", random);
           },
           200)) {
    answers.insert(problem.answer);
    // The question joins the two lines with a comma of its own, so this one holds two commas.
    // Restoring the sentence shows that the blank took a whole line and left the joining comma in
    // place.
    EXPECT_EQ(replaceOnce(problem.question, "______", problem.answer),
              "补全诗句：会挽雕弓如满月，西北望，射天狼");
  }
  // The inner comma of a line belongs to the answer.
  EXPECT_EQ(answers, (std::set<std::string>{"会挽雕弓如满月", "西北望，射天狼"}));
}

TEST(ChineseGenerators, LookAlikeChoiceBlanksTheCharacterInTheWord) {
  for (const auto& problem : drawMany(g2Similar, 300)) {
    // Only the part from the dash on is searched, since the text before it may name the answer as
    // a choice. A question without the dash makes substr throw, which fails the test.
    auto word = problem.question.substr(problem.question.find("——"));
    EXPECT_EQ(word.find(problem.answer), std::string::npos) << problem.question;
    EXPECT_NE(word.find("（ ）"), std::string::npos) << problem.question;
  }
}

// Each direction of a pair table draws its rows in that direction only.
TEST(ChineseGenerators, PairTypesAskInTheirOwnDirection) {
  struct Case {
    const char* name;
    std::function<RawProblem(Random&)> generator;
    std::map<std::string, std::string> expected;  // question → answer
  };
  // Each map holds every question a generator may ask, with its answer. Both directions are built
  // from the same rows by swapping the columns.
  std::map<std::string, std::string> forward, backward, synonyms, reverseSynonyms;
  for (const auto& row : ANTONYM1()) {
    forward[std::string("写出“") + row.word + "”的反义词"] = row.antonym;
    backward[std::string("写出“") + row.antonym + "”的反义词"] = row.word;
  }
  for (const auto& row : SYNONYM2()) {
    // The synonym question shows the reading of the answer, not of the word asked about, so the
    // pinyin column changes along with the direction.
    synonyms[std::string("写出“") + row.word + "”的近义词（" + row.synonymPinyin + "）"] =
        row.synonym;
    reverseSynonyms[std::string("写出“") + row.synonym + "”的近义词（" + row.wordPinyin + "）"] =
        row.word;
  }
  std::vector<Case> cases = {{"g1Antonym", g1Antonym, forward},
                             {"g2Antonym", g2Antonym, backward},
                             {"g2Synonym", g2Synonym, synonyms},
                             {"g5Synonym", g5Synonym, reverseSynonyms}};
  for (const auto& test : cases) {
    std::set<std::string> seen;
    for (const auto& problem : drawMany(test.generator, 1500)) {
      auto it = test.expected.find(problem.question);
      // This must be an assertion that stops the test, because the iterator is dereferenced on the
      // next line.
      ASSERT_NE(it, test.expected.end()) << test.name << ": " << problem.question;
      EXPECT_EQ(problem.answer, it->second) << test.name;
      EXPECT_EQ(problem.question.find(problem.answer), std::string::npos) << problem.question;
      seen.insert(problem.question);
    }
    // Everything in seen was found in expected, so equal sizes mean that every expected question
    // was drawn.
    EXPECT_EQ(seen.size(), test.expected.size()) << test.name << " leaves rows undrawn";
  }
}

TEST(ChineseGenerators, GradeSixPolyphoneDrawsFromBothTables) {
  std::set<std::string> pairs;
  for (const auto& problem : drawMany(g6Polyphone, 3000)) pairs.insert(problem.question);
  // The sum is reached only if no question is shared between the two tables and 3000 draws reach
  // every row.
  EXPECT_EQ(pairs.size(), POLYPHONE2().size() + POLYPHONE3().size());
  EXPECT_TRUE(pairs.count("“乐”在“快乐”中的读音"));
  EXPECT_TRUE(pairs.count("“乐”在“音乐”中的读音"));
}

// The offered answers in a question, split at "/", hold the answer exactly once.
TEST(ChineseGenerators, OfferedAnswersHoldTheAnswerOnce) {
  struct Case {
    const char* name;
    Generator generator;
    const char* open;   // the text that opens the list
    const char* close;  // the text that closes it
  };
  for (const auto& test :
       {Case{"g4Conj", g4Conj, "填关联词（", "）："}, Case{"g8Bingju", g8Bingju, "毛病（", "）："},
        Case{"g9Xuci", g9Xuci, "意义和用法（", "）"}}) {
    for (const auto& problem : drawMany(test.generator, 100)) {
      const auto& question = problem.question;
      auto start = question.rfind(test.open) + std::string(test.open).size();
      auto end = question.find(test.close, start);
      ASSERT_NE(end, std::string::npos) << question;
      std::string list = question.substr(start, end - start);
      int matches = 0;
      // Walks the pieces between slashes. For "a/b" the first piece runs from 0 to the slash at 1,
      // then from becomes 2 and no slash is found; the huge count passed to substr is cut at the
      // end of the list, so the last piece is compared too before the loop breaks.
      for (std::string::size_type from = 0;;) {
        auto slash = list.find('/', from);
        matches += list.substr(from, slash - from) == problem.answer;
        if (slash == std::string::npos) break;
        from = slash + 1;
      }
      EXPECT_EQ(matches, 1) << test.name << ": " << question;
    }
  }
}

// A blank has one answer: no character with two antonyms in the table, no poem
// line that starts or ends two couplets of one table, no repeated word reading.
TEST(ChineseTables, BlanksAdmitOneAnswer) {
  // Both columns are counted together because the table is asked in both directions. A character
  // that is the word of one row and the antonym of another would count 2 and have two right
  // answers.
  std::map<std::string, int> antonymMembers;
  for (const auto& row : ANTONYM1()) {
    ++antonymMembers[row.word];
    ++antonymMembers[row.antonym];
  }
  for (const auto& [member, count] : antonymMembers) EXPECT_EQ(count, 1) << member;

  for (auto table :
       {POEMS5(), POEMS6(), POEMS7(), POEMS8B(), POEMS9(), POEMS10(), POEMS11(), POEMS12()}) {
    // The set starts afresh for each table, so a line may recur in another table but not within
    // one. First and second lines share it, which also catches a line that ends one couplet and
    // starts another.
    std::set<std::string> lines;
    for (const auto& row : table) {
      EXPECT_TRUE(lines.insert(row.first).second) << row.first;
      EXPECT_TRUE(lines.insert(row.second).second) << row.second;
      for (const std::string line : {row.first, row.second}) {
        // Marks that end a sentence are barred, but a comma inside a line is allowed, as the frame
        // test above expects.
        for (const char* mark : {"。", "？", "！", "；"}) {
          EXPECT_EQ(line.find(mark), std::string::npos) << line;
        }
      }
    }
  }

  // Unlike the poem lines, this set spans both tables, because the grade six polyphone type draws
  // from the two together.
  std::set<std::string> readings;
  for (auto table : {POLYPHONE2(), POLYPHONE3()}) {
    for (const auto& row : table) {
      EXPECT_TRUE(readings.insert(std::string(row.character) + row.word).second) << row.word;
    }
  }
  // The length is counted in characters, not bytes: four common characters take twelve bytes in
  // UTF-8.
  for (const auto& row : IDIOMS4()) EXPECT_EQ(codePointLength(row.idiom), 4u) << row.idiom;
}

// Only the question and answer are filled in, so no answer kind is stated. Grading is then more
// lenient about tones than for drawn pinyin problems: "tian" passes for "tiān" here but is wrong
// in the graded kinds test below.
QuizItem blank(const std::string& answer) {
  return blankItem(fromRawProblem({"给汉字注音", answer}));
}

TEST(ChineseGrading, FillInAcceptsTheFormsAPupilTypes) {
  struct Case {
    std::string answer;
    std::string typed;
    bool right;
  };
  // A missing tone is accepted but a wrong one is not, and v may stand for ü while a plain u may
  // not. A full-width mark matches its half-width form.
  std::vector<Case> cases = {
      {"tiān", "tiān", true}, {"tiān", "tian", true}, {"tiān", "tián", false},
      {"nǚ", "nv", true},     {"nǚ", "nǚ", true},     {"nǚ", "nu", false},
      {"de", "de", true},     {"lè", "yue", false},   {"xióng wěi", "xiongwei", true},
      {"8画", "8", true},     {"8画", "8画", true},   {"8画", "7", false},
      {"？", "?", true},      {"：", ":", true},      {"？", "！", false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(checkAnswer(blank(test.answer), test.typed), test.right)
        << test.answer << " typed " << test.typed;
  }
}

// Throws when either the edition or the grade is not found, so a misspelt name stops the test and
// is named in the message.
const GradeEntry& gradeOf(const std::string& edition, const std::string& grade) {
  for (const auto& candidate : chineseProblems().editions) {
    if (candidate.value != edition) continue;
    for (const auto& entry : candidate.grades) {
      if (entry.value == grade) return entry;
    }
  }
  throw std::runtime_error("no " + edition + " " + grade);
}

// The registry's order is kept, so comparing the lists checks the order of the types as well as
// their presence.
std::vector<std::string> keysOf(const GradeEntry& grade) {
  std::vector<std::string> keys;
  for (const auto& type : grade.types) keys.push_back(type.key);
  return keys;
}

// Whether a type draws what the generator draws, seed for seed.
bool drawsAs(const TypeEntry& type, RawProblem (*generator)(Random&)) {
  // Each side gets its own Random with the same seed, so neither uses up the other's draws. Twenty
  // seeds make it unlikely that two different generators agree by chance.
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Random ours(seed);
    Random theirs(seed);
    RawProblem drawn = type.gen(ours);
    RawProblem expected = generator(theirs);
    if (drawn.question != expected.question || drawn.answer != expected.answer) return false;
  }
  return true;
}

TEST(ChineseEditions, PlansResolveKeysThroughTheBaseGrades) {
  const auto& editions = chineseProblems().editions;
  // The size is asserted first because the next lines index into the list.
  ASSERT_EQ(editions.size(), 3u);
  EXPECT_EQ(editions[1].value, "sj");
  EXPECT_EQ(editions[2].value, "bsd");

  EXPECT_EQ(keysOf(gradeOf("sj", "g2")),
            (std::vector<std::string>{"polyphone", "synonym", "antonym", "liangci"}));
  const auto& bsd2 = gradeOf("bsd", "g2");
  EXPECT_EQ(keysOf(bsd2), (std::vector<std::string>{"polyphone", "synonym", "antonym", "similar",
                                                    "liangci", "strokes", "radical"}));
  // Indexes 5 and 6 follow the key list checked just above, where strokes and radical come last.
  // Both keys must lead to the grade one generators although the grade is g2.
  EXPECT_TRUE(drawsAs(bsd2.types[5], g1Strokes));
  EXPECT_EQ(bsd2.types[5].label, "数笔画");
  EXPECT_TRUE(drawsAs(bsd2.types[6], g1Radical));

  const auto& sj1 = gradeOf("sj", "g1");
  // The reverse case: a grade one plan ends with a type whose generator belongs to grade two.
  EXPECT_TRUE(drawsAs(sj1.types.back(), g2Similar));
  EXPECT_EQ(sj1.types.back().label, "形近字选字");
  for (const auto& [edition, grade] : {std::pair{"sj", "g5"}, std::pair{"bsd", "g8"}}) {
    const auto& type = gradeOf(edition, grade).types[1];
    EXPECT_TRUE(drawsAs(type, gPoetAuthor)) << edition;
    EXPECT_EQ(type.label, "古诗与作者");
    EXPECT_EQ(type.difficulty, 2);
  }
  // Grades a plan leaves out keep the base registry.
  EXPECT_EQ(keysOf(gradeOf("sj", "g9")), keysOf(gradeOf("pep", "g9")));
}

// Every type of every edition states what its answers are, a kind that reads
// and is not plain text.
TEST(ChineseKinds, EveryTypeStatesItsAnswerKind) {
  for (const auto& edition : chineseProblems().editions) {
    for (const auto& grade : edition.grades) {
      for (const auto& type : grade.types) {
        // The kind is read from each drawn problem rather than from the type, so several seeds are
        // tried.
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
          Random random(seed);
          RawProblem problem = type.gen(random);
          SCOPED_TRACE(edition.value + " " + grade.value + " " + type.key + ": " +
                       problem.question);
          auto stated = parseStatedKind(problem.answerKind);
          // Stops here when the kind cannot be parsed, since stated is dereferenced next.
          ASSERT_TRUE(stated.has_value()) << problem.answerKind;
          EXPECT_NE(stated->kind, AnswerKind::text);
        }
      }
    }
  }
}

// A type of the base registry, drawing as the quiz draws it.
const Generator& typeOf(const std::string& grade, const std::string& key) {
  for (const auto& type : gradeOf("pep", grade).types) {
    if (type.key == key) return type.gen;
  }
  throw std::runtime_error("no type " + grade + " " + key);
}

// The first drawn problem whose question holds `part`.
RawProblem drawnWith(const Generator& generator, const std::string& part) {
  // The seed is fixed, so the same part finds the same problem on every run, and the limit on
  // draws keeps a part that no question holds from looping forever.
  Random random(7);
  for (int draw = 0; draw < 5000; ++draw) {
    RawProblem problem = generator(random);
    if (problem.question.find(part) != std::string::npos) return problem;
  }
  ADD_FAILURE() << "no question holds " << part;
  return {};
}

TEST(ChineseKinds, AnswersAreGradedByWhatTheyAre) {
  struct Case {
    std::string grade;
    std::string type;
    // The quotation marks in a part such as “女” keep it from matching the character elsewhere in a
    // question.
    std::string part;  // of the question drawn
    std::string typed;
    bool right;
  };
  const std::vector<Case> cases = {
      // Which reading: the tone is what is asked, in marks or numbers.
      {"g1", "pinyin", "“女”", "nǚ", true},
      {"g1", "pinyin", "“女”", "nv3", true},
      {"g1", "pinyin", "“女”", "nv", false},
      {"g1", "pinyin", "“天”", "tian", false},
      {"g2", "polyphone", "“好”在“爱好”", "hào", true},
      {"g2", "polyphone", "“好”在“爱好”", "hao4", true},
      {"g2", "polyphone", "“好”在“爱好”", "hao", false},
      {"g2", "polyphone", "“好”在“爱好”", "hǎo", false},
      {"g2", "polyphone", "“地”在“轻轻地”", "de", true},
      {"g2", "polyphone", "“地”在“轻轻地”", "dì", false},
      // Strokes are counted: the unit may be left out.
      {"g1", "strokes", "“国”", "8 画", true},
      {"g1", "strokes", "“国”", "8画", true},
      {"g1", "strokes", "“国”", "8", true},
      {"g1", "strokes", "“国”", "7", false},
      // A radical or its name where it stands.
      {"g1", "radical", "“打”", "扌", true},
      {"g1", "radical", "“打”", "提手旁", true},
      {"g1", "radical", "“打”", "木字旁", false},
      {"g1", "radical", "“想”", "心字底", true},
      {"g1", "radical", "“进”", "走之", true},
      {"g1", "radical", "“地”", "提土旁", true},
      // A pair of connectives, however its ellipses are typed.
      {"g4", "conj", "天气很冷", "虽然……但是……", true},
      {"g4", "conj", "天气很冷", "虽然...但是...", true},
      {"g4", "conj", "天气很冷", "因为……所以……", false},
      {"g10", "culture", "而立之年", "30岁", true},
      {"g10", "culture", "而立之年", "三十岁", true},
      {"g10", "culture", "而立之年", "四十岁", false},
      {"g9", "xuci", "予独爱莲之出淤泥而不染", "取消句子独立性", true},
      {"g9", "xuci", "予独爱莲之出淤泥而不染", "代词", false},
      // Other common wordings of the same answer; a foreign name's dot may be left out.
      {"g6", "xiehouyu", "黄鼠狼给鸡拜年", "不安好心", true},
      {"g6", "xiehouyu", "黄鼠狼给鸡拜年", "没安好心", true},
      {"g10", "wenyan", "金就砺则利", "接近", true},
      {"g5", "book", "汤姆", "马克·吐温", true},
      {"g5", "book", "汤姆", "马克吐温", true},
  };
  for (const auto& test : cases) {
    // The drawn problem becomes a quiz item and then a fill-in blank, so the typed text is graded
    // under the kind that the generator stated.
    QuizItem item = blankItem(fromRawProblem(drawnWith(typeOf(test.grade, test.type), test.part)));
    EXPECT_EQ(gradeAnswer(item, test.typed).correct, test.right)
        << test.part << " (" << item.answerKind << " " << item.answer << ") typed " << test.typed;
  }
}

}  // namespace
}  // namespace quillo::chinese
