// Form checks shared by the humanities fact tables: a row is a question phrase
// that stops where its one answer follows, written in the house conventions.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/quiz_item.h"
#include "engine/text.h"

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

}  // namespace quillo::humanities_test
