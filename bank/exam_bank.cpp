/*
 * Turns the constant rows of the exam bank into owned entries and, on request, into quiz items.
 * EXAM_BANK sends each row through judge, choice or blank according to its form; bankFor filters
 * the resulting list by grade and subject and passes the matches to bankItem. An entry built by
 * choice keeps an empty form, so bankItem recognises it by its nonempty options. The entry list is
 * shared and constant, while the items handed out are separate copies.
 */
#include "bank/exam_bank.h"

#include <utility>

#include "engine/grades.h"
#include "engine/text.h"

namespace quillo::bank {

BankEntry blank(std::string subject, std::string grade, std::string source, std::string question,
                std::string answer, int difficulty) {
  BankEntry entry;
  entry.subject = std::move(subject);
  entry.grade = std::move(grade);
  entry.source = std::move(source);
  entry.question = std::move(question);
  entry.answer = std::move(answer);
  entry.difficulty = difficulty;
  return entry;
}

BankEntry choice(std::string subject, std::string grade, std::string source, std::string question,
                 std::vector<std::string> options, std::string answer, int difficulty) {
  BankEntry entry = blank(std::move(subject), std::move(grade), std::move(source),
                          std::move(question), std::move(answer), difficulty);
  entry.options = std::move(options);
  return entry;
}

BankEntry judge(std::string subject, std::string grade, std::string source, std::string question,
                std::string answer, std::string truth, int difficulty) {
  BankEntry entry = blank(std::move(subject), std::move(grade), std::move(source),
                          std::move(question), std::move(answer), difficulty);
  entry.form = "judge";
  entry.truth = std::move(truth);
  return entry;
}

const std::vector<BankEntry>& EXAM_BANK() {
  // Initialised on the first call and kept until the program ends, so the returned reference stays
  // valid and later calls skip the conversion.
  static const std::vector<BankEntry> entries = [] {
    std::vector<BankEntry> built;
    for (const auto& row : EXAM_BANK_ROWS()) {
      std::string form = row.form;
      std::string grade = gradeId(row.grade);
      if (form == "judge") {
        built.push_back(judge(row.subject, grade, row.source, row.question, row.answer, row.truth,
                              row.difficulty));
      } else if (form == "choice") {
        built.push_back(choice(row.subject, grade, row.source, row.question,
                               {row.options.begin(), row.options.end()}, row.answer,
                               row.difficulty));
      } else {
        // Also takes rows whose form is neither of the two words above; their options and truth
        // are not carried over.
        built.push_back(
            blank(row.subject, grade, row.source, row.question, row.answer, row.difficulty));
        // Set on the stored entry because blank has no parameters for these two fields; judge and
        // choice rows leave them empty.
        built.back().accepted.assign(row.accepted.begin(), row.accepted.end());
        built.back().answerKind = row.answerKind;
      }
    }
    return built;
  }();
  return entries;
}

QuizItem bankItem(const BankEntry& entry) {
  QuizItem item;
  item.subject = entry.subject;
  item.grade = entry.grade;
  item.source = entry.source;
  item.question = entry.question;
  item.bank = true;
  // Zero or a negative tier becomes 2, while 1 and 3 pass unchanged.
  item.difficulty = entry.difficulty > 0 ? entry.difficulty : 2;
  item.answer = trim(entry.answer);
  if (entry.form == "judge") {
    item.type = "judge";
    item.truth = entry.truth;
    item.options = {"对", "错"};
  } else {
    // Choice options keep the author's order: the correct letter is the one placed.
    if (!entry.options.empty()) item.type = "choice";
    // Copies the trimmed answer, so item.answer has to be set before this.
    item.truth = item.answer;
    item.options = entry.options;
    item.accepted = entry.accepted;
    item.answerKind = entry.answerKind;
  }
  return item;
}

std::vector<QuizItem> bankFor(const std::optional<std::string>& subject, const std::string& grade) {
  std::vector<QuizItem> items;
  for (const auto& entry : EXAM_BANK()) {
    if (entry.grade != grade) continue;
    // Without a subject, entries of every subject in the grade pass.
    if (subject && entry.subject != *subject) continue;
    items.push_back(bankItem(entry));
  }
  return items;
}

}  // namespace quillo::bank
