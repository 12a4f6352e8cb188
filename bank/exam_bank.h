// The curated exam bank: hand-written questions in the style of end-of-term
// and 中考 papers, each tagged with subject, grade, a source label shown to the
// pupil ("期末常考·排队问题": category, "·", topic) and a difficulty tier.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/quiz_item.h"

namespace quillo::bank {

// One bank entry; also the import format for further batches of questions.
// Fill-in entries have neither options nor form; choice entries have options
// (the answer is one of them, word for word); true/false entries have form
// "judge", answer "对" or "错" and the fact in `truth`.
struct BankEntry {
  std::string subject;
  std::string grade;
  std::string source;
  std::string question;
  std::string answer;
  std::vector<std::string> options;
  std::string form;
  std::string truth;
  int difficulty = 0;  // 1 to 3; 0 means unset and counts as 2
  // Fill-in entries: further answers the question also admits.
  std::vector<std::string> accepted;
  // Fill-in entries: what the answer is (engine/answer_kind.h).
  std::string answerKind;
};

BankEntry blank(std::string subject, std::string grade, std::string source, std::string question,
                std::string answer, int difficulty = 2);
BankEntry choice(std::string subject, std::string grade, std::string source, std::string question,
                 std::vector<std::string> options, std::string answer, int difficulty = 2);
BankEntry judge(std::string subject, std::string grade, std::string source, std::string question,
                std::string answer, std::string truth, int difficulty = 1);

// One row of bank/tables/exam_bank_rows.tsv. `form` is "blank", "choice" or
// "judge"; choice rows list their options, judge rows their truth.
struct ExamBankRow {
  const char* subject;
  int grade;
  const char* source;
  const char* form;
  const char* question;
  const char* answer;
  std::span<const char* const> options;
  const char* truth;
  int difficulty;
  std::span<const char* const> accepted;
  // Fill-in rows: what the answer is (engine/answer_kind.h).
  const char* answerKind = "";
};

std::span<const ExamBankRow> EXAM_BANK_ROWS();

// Every entry, grouped by subject in registry order, then by grade.
const std::vector<BankEntry>& EXAM_BANK();

// One entry as a quiz item: choice and true/false entries come out typed and
// ready to show; fill-in entries come out without a type, to be given a form
// together with the generated problems.
QuizItem bankItem(const BankEntry& entry);

// The items of one grade, of one subject or (nullopt) of all subjects, in bank
// order. A grade or subject without entries gives an empty list.
std::vector<QuizItem> bankFor(const std::optional<std::string>& subject, const std::string& grade);

}  // namespace quillo::bank
