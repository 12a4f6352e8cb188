// Form checks shared by the fact subjects' tables: a row is a question phrase
// that stops where its one answer follows, written in the house conventions,
// and states what its answer is.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/answer_kind.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/subject_engine.h"
#include "engine/text.h"
#include "generators/shared/fact_problem.h"

namespace quillo::humanities_test {

// "" when numbers and Chinese characters are kept apart by a space, else the offending text.
inline std::string digitTouchingIdeograph(const std::string& text) {
  std::u32string points = toCodePoints(text);
  auto isDigit = [](char32_t c) { return c >= U'0' && c <= U'9'; };
  for (std::size_t i = 1; i < points.size(); ++i) {
    char32_t a = points[i - 1];
    char32_t b = points[i];
    if ((isDigit(a) && isCjkIdeograph(b)) || (isCjkIdeograph(a) && isDigit(b))) {
      return toUtf8(points.substr(i - 1, 2));
    }
  }
  return "";
}

inline QuizItem blankOf(const std::string& question, const std::string& answer) {
  QuizItem item;
  item.type = "blank";
  item.question = question;
  item.answer = answer;
  return item;
}

// Every row: trimmed, no question mark, no answer given away by its own
// question, numbers spaced from Chinese, a numeric answer graded as its
// number too, and no question asked twice.
template <typename Row>
void expectFactRows(std::span<const Row> rows, const std::string& table) {
  std::set<std::string> questions;
  for (const Row& row : rows) {
    std::string question = row.question;
    std::string answer = row.answer;
    SCOPED_TRACE(table + ": " + question);
    EXPECT_EQ(trim(question), question);
    EXPECT_EQ(trim(answer), answer);
    EXPECT_TRUE(containsCjkIdeograph(question));
    EXPECT_EQ(question.find("？"), std::string::npos);
    EXPECT_EQ(question.find('?'), std::string::npos);
    EXPECT_EQ(question.find(answer), std::string::npos) << "the question gives away " << answer;
    EXPECT_EQ(digitTouchingIdeograph(question), "");
    EXPECT_EQ(digitTouchingIdeograph(answer), "");
    EXPECT_TRUE(questions.insert(question).second) << "asked twice";
    EXPECT_TRUE(checkAnswer(blankOf(question, answer), answer));
    if (auto numeric = parseNumeric(answer); numeric && numeric->unit == "年") {
      std::string bare = answer.substr(0, answer.find(' '));
      EXPECT_TRUE(checkAnswer(blankOf(question, answer), bare)) << "a year is graded as its number";
    }
  }
}

// Whether a question's closing note asks the items in an order: "（按先后顺序）",
// "（由高到低）". A note such as "（如《资治通鉴》）" does not.
inline bool asksAnOrder(const std::string& question) {
  std::size_t open = question.rfind("（");
  if (open == std::string::npos || !question.ends_with("）")) return false;
  std::string note = question.substr(open);
  for (const char* word : {"顺序", "先后", "由高到低", "由低到高", "从小到大", "从大到小"}) {
    if (note.find(word) != std::string::npos) return true;
  }
  return false;
}

// Whether the kind's reader reads a key at all; one it cannot read is graded
// by the old text rules, a fault in the table.
inline bool readsAsItsKind(const StatedKind& stated, std::string_view key, bool orderFree) {
  return gradeByKind(stated, key, key, orderFree).outcome != KindOutcome::keyUnreadable;
}

// Every row's answer kind (its own, else its type's) is one grading reads and
// not plain text, and its answer and alternatives read as that kind; an
// order-free answer is an unordered list, and exactly the questions that ask
// an order have an ordered list.
inline void expectRowKinds(std::span<const FactRow> rows, std::string_view typeKind,
                           const std::string& table) {
  for (const FactRow& row : rows) {
    SCOPED_TRACE(table + ": " + row.question);
    std::string_view kind = *row.answerKind != '\0' ? row.answerKind : typeKind;
    auto stated = parseStatedKind(kind);
    ASSERT_TRUE(stated) << "unknown kind " << kind;
    EXPECT_NE(stated->kind, AnswerKind::text);
    EXPECT_TRUE(readsAsItsKind(*stated, row.answer, row.orderFree)) << kind << " " << row.answer;
    for (const char* accepted : row.accepted) {
      EXPECT_TRUE(readsAsItsKind(*stated, accepted, row.orderFree)) << kind << " " << accepted;
    }
    bool ordered = stated->kind == AnswerKind::list && stated->form == "ordered";
    if (row.orderFree) {
      EXPECT_EQ(stated->kind, AnswerKind::list) << "an order-free answer is a list";
      EXPECT_FALSE(ordered);
    }
    EXPECT_EQ(asksAnOrder(row.question), ordered) << kind;
  }
}

// Every type of an engine, drawn under a few seeds, states an answer kind
// that grading reads, never plain text, and its keys read as that kind.
inline void expectEveryTypeStatesItsKind(const SubjectEngine& engine) {
  for (const auto& grade : engine.grades) {
    for (const auto& type : grade.types) {
      for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Random random(seed);
        RawProblem problem = type.gen(random);
        SCOPED_TRACE(grade.value + " " + type.key + ": " + problem.question);
        auto stated = parseStatedKind(problem.answerKind);
        ASSERT_TRUE(stated) << "unknown kind " << problem.answerKind;
        EXPECT_NE(stated->kind, AnswerKind::text);
        EXPECT_TRUE(readsAsItsKind(*stated, problem.answer, problem.orderFree)) << problem.answer;
        for (const auto& accepted : problem.accepted) {
          EXPECT_TRUE(readsAsItsKind(*stated, accepted, problem.orderFree)) << accepted;
        }
      }
    }
  }
}

// The text with every number written as "#": the shape a wrong number keeps.
inline std::string numberShape(const std::string& text) {
  std::string shape;
  for (std::size_t i = 0; i < text.size();) {
    bool sign = text[i] == '-' && i + 1 < text.size() &&
                std::isdigit(static_cast<unsigned char>(text[i + 1]));
    if (!sign && !std::isdigit(static_cast<unsigned char>(text[i]))) {
      shape += text[i++];
      continue;
    }
    if (sign) ++i;
    while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'))
      ++i;
    shape += '#';
  }
  return shape;
}

// Whether one text is the other with a denying prefix or a sign (非特异性免疫
// beside 特异性免疫, 逆城市化 beside 城市化, -10‰ beside 10‰): the one way a
// wrong answer may hold the answer's words.
inline bool deniedForm(const std::string& longer, const std::string& shorter) {
  for (const std::string prefix : {"非", "不", "逆", "-"}) {
    if (longer == prefix + shorter) return true;
  }
  return false;
}

// Whether `text` holds `part` where it does not continue a number ("2 时"
// is not quoted by "12 时").
inline bool quotes(const std::string& text, const std::string& part) {
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    bool numberGoesOn =
        at > 0 && std::isdigit(static_cast<unsigned char>(part.front())) &&
        (std::isdigit(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '.');
    if (!numberGoesOn) return true;
  }
  return false;
}

// What is wrong with one offered wrong answer of a fill-in item, "" when
// nothing: graded right, in another script or unit, quoted by the question,
// holding the answer or held in it.
inline std::string slipFault(const QuizItem& blank, const std::string& slip) {
  if (trim(slip) != slip || slip.empty()) return "not trimmed";
  if (gradeAnswer(blank, slip).correct) return "graded right";
  for (const auto& accepted : blank.accepted) {
    if (norm(accepted) == norm(slip)) return "an accepted answer";
  }
  if (containsCjkIdeograph(blank.answer) != containsCjkIdeograph(slip)) return "another script";
  // A number, whatever follows it, keeps its unit; a ratio may have more terms.
  const std::string& answer = blank.answer;
  bool number = !answer.empty() && (std::isdigit(static_cast<unsigned char>(answer[0])) ||
                                    (answer[0] == '-' && answer.size() > 1 &&
                                     std::isdigit(static_cast<unsigned char>(answer[1]))));
  bool ratio = answer.find(" : ") != std::string::npos;
  if (number && !ratio && numberShape(answer) != numberShape(slip)) return "another unit or shape";
  if (codePointLength(slip) > 1 && quotes(blank.question, slip)) return "quoted in the question";
  if (!number && codePointLength(slip) > 1 && codePointLength(blank.answer) > 1) {
    bool holds = slip.find(blank.answer) != std::string::npos && !deniedForm(slip, blank.answer);
    bool held = blank.answer.find(slip) != std::string::npos && !deniedForm(blank.answer, slip);
    if (holds || held) return "holds the answer or is held in it";
  }
  return "";
}

// A problem's wrong answers: one to three, distinct, each sound beside the
// problem as a fill-in item.
inline void expectSoundSlips(const QuizItem& blank, const std::vector<std::string>& slips) {
  SCOPED_TRACE(blank.question + " → " + blank.answer);
  EXPECT_LE(slips.size(), 3u);
  std::set<std::string> seen;
  for (const auto& slip : slips) {
    EXPECT_TRUE(seen.insert(norm(slip)).second) << "twice: " << slip;
    EXPECT_EQ(slipFault(blank, slip), "") << slip;
  }
}

// Every row of a fact table that names wrong answers names sound ones,
// graded by the row's kind, else the type's.
inline void expectRowSlips(std::span<const FactRow> rows, std::string_view typeKind,
                           const std::string& table) {
  for (const FactRow& row : rows) {
    if (row.slips.empty()) continue;
    SCOPED_TRACE(table);
    QuizItem blank = blankOf(row.question, row.answer);
    blank.accepted.assign(row.accepted.begin(), row.accepted.end());
    blank.orderFree = row.orderFree;
    blank.answerKind = *row.answerKind != '\0' ? row.answerKind : typeKind;
    expectSoundSlips(blank, {row.slips.begin(), row.slips.end()});
  }
}

// Every type of an engine, drawn under many seeds: the wrong answers its
// problems carry are sound, and the share of problems that carry any is at
// least `least` for each type.
inline void expectGeneratedSlips(const SubjectEngine& engine, double least, int draws = 200) {
  for (const auto& grade : engine.grades) {
    for (const auto& type : grade.types) {
      int carrying = 0;
      for (int seed = 1; seed <= draws; ++seed) {
        Random random(static_cast<std::uint64_t>(seed));
        RawProblem problem = type.gen(random);
        if (problem.slips.empty()) continue;
        ++carrying;
        QuizItem blank = fromRawProblem(problem);
        blank.type = "blank";
        if (blank.answerKind.empty()) blank.answerKind = type.answerKind;
        expectSoundSlips(blank, problem.slips);
      }
      EXPECT_GE(carrying, least * draws) << grade.value << " " << type.key;
    }
  }
}

// The fill-in item a type makes for one of its questions, found by drawing;
// a question the type never asks is a fault in the test.
inline QuizItem fillInOf(const TypeEntry& type, const std::string& question) {
  Random random(1);
  for (int draw = 0; draw < 5000; ++draw) {
    RawProblem problem = type.gen(random);
    if (problem.question != question) continue;
    QuizItem item = fromRawProblem(problem);
    item.type = "blank";
    return item;
  }
  ADD_FAILURE() << type.key << " never asks " << question;
  return blankOf(question, "");
}

// One typed answer to a question of a type, and whether it is right.
struct TypedCase {
  std::string type;
  std::string question;
  std::string typed;
  bool right;
};

inline void expectTypedCases(const SubjectEngine& engine, std::span<const TypedCase> cases) {
  for (const TypedCase& typed : cases) {
    const TypeEntry* type = nullptr;
    for (const auto& grade : engine.grades) {
      for (const auto& entry : grade.types) {
        if (entry.key == typed.type) type = &entry;
      }
    }
    ASSERT_NE(type, nullptr) << "no type " << typed.type;
    QuizItem item = fillInOf(*type, typed.question);
    EXPECT_EQ(gradeAnswer(item, typed.typed).correct, typed.right)
        << typed.question << " [" << item.answerKind << "] key \"" << item.answer << "\" typed \""
        << typed.typed << "\"";
  }
}

}  // namespace quillo::humanities_test
