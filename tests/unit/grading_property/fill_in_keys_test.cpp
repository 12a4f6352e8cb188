// Every fill-in answer the generators and tables can produce is graded right
// in the forms a pupil types it, and wrong once its number changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bank/exam_bank.h"
#include "bank/facts/facts.h"
#include "bank/patterns/patterns.h"
#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/text.h"
#include "quiz/registry.h"

namespace quillo {
namespace {

constexpr int SEEDS = 6;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// The key with the spaces between a number and Chinese text taken out.
std::string withoutNumberSpaces(const std::string& answer) {
  std::u32string text = toCodePoints(answer);
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ' && !out.empty() && i + 1 < text.size()) {
      char32_t before = out.back();
      char32_t after = text[i + 1];
      if ((isDigit(before) && isCjkIdeograph(after)) ||
          (isCjkIdeograph(before) && isDigit(after))) {
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return toUtf8(out);
}

// "16 平方厘米" → "16": a number, a space and a tail of Chinese unit words or a
// unit sign. Tails that change the value (万, 亿, 余) or read as letters are not units here.
std::optional<std::string> bareNumberOf(const std::string& answer) {
  std::u32string text = toCodePoints(answer);
  std::size_t end = 0;
  if (end < text.size() && text[end] == U'-') ++end;
  while (end < text.size() && (isDigit(text[end]) || text[end] == U'.')) ++end;
  if (end == 0 || end + 1 >= text.size() || text[end] != U' ') return std::nullopt;
  std::u32string tail = text.substr(end + 1);
  if (tail[0] == U'万' || tail[0] == U'亿') return std::nullopt;
  for (char32_t c : tail) {
    bool unitSign = c == U'℃' || c == U'°' || c == U'%' || c == U'/' || c == U'²' || c == U'³';
    if (!(isCjkIdeograph(c) && c != U'余') && !unitSign) return std::nullopt;
  }
  return toUtf8(text.substr(0, end));
}

// The answer with its first digit changed, or nothing when it has none.
std::optional<std::string> withChangedNumber(const std::string& answer) {
  std::string changed = answer;
  for (char& c : changed) {
    if (c >= '0' && c <= '9') {
      c = c == '9' ? '1' : static_cast<char>(c + 1);
      return changed;
    }
  }
  return std::nullopt;
}

void expectGradedAsTyped(const QuizItem& item, const std::string& where) {
  SCOPED_TRACE(where + " answer \"" + item.answer + "\"");
  EXPECT_TRUE(checkAnswer(item, item.answer));
  EXPECT_TRUE(checkAnswer(item, withoutNumberSpaces(item.answer)));
  if (auto bare = bareNumberOf(item.answer)) {
    EXPECT_TRUE(checkAnswer(item, *bare)) << *bare;
  }
  if (auto changed = withChangedNumber(item.answer)) {
    bool isAlternative = false;
    for (const auto& accepted : item.accepted) isAlternative |= accepted == *changed;
    if (!isAlternative) {
      EXPECT_FALSE(checkAnswer(item, *changed)) << *changed;
    }
  }
}

QuizItem fillIn(const RawProblem& problem) {
  QuizItem item = fromRawProblem(problem);
  item.type = "blank";
  return item;
}

TEST(FillInKeys, GeneratedAnswersAreGradedAsPupilsTypeThem) {
  for (const auto& subject : SUBJECTS()) {
    for (const auto& grade : subject.engine->grades) {
      for (const auto& type : grade.types) {
        for (int seed = 1; seed <= SEEDS; ++seed) {
          Random random(static_cast<std::uint64_t>(seed));
          expectGradedAsTyped(fillIn(type.gen(random)),
                              subject.key + " " + grade.value + " " + type.key);
        }
      }
    }
  }
}

TEST(FillInKeys, BankAndFactAnswersAreGradedAsPupilsTypeThem) {
  for (const auto& entry : bank::EXAM_BANK()) {
    QuizItem item = bank::bankItem(entry);
    if (!item.type.empty()) continue;
    item.type = "blank";
    expectGradedAsTyped(item, "bank " + entry.question);
  }
  for (auto table : {bank::LITERATURE(), bank::HISTORY(), bank::GEO(), bank::BIO(), bank::POL(),
                     bank::PHYS_FACTS(), bank::CHEM_FACTS()}) {
    for (const auto& fact : table) {
      RawProblem problem{fact.text, fact.a, {fact.alt.begin(), fact.alt.end()}, fact.set};
      problem.answerKind = bank::factAnswerKind(fact);
      QuizItem item = fillIn(problem);
      expectGradedAsTyped(item, std::string("fact ") + fact.text);
    }
  }
}

}  // namespace
}  // namespace quillo
