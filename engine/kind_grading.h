// Grading a fill-in answer by what its key is: the pupil's text is read as
// the key's kind and compared by meaning. One function per kind, each in one
// place: the numeric kinds in grade_numbers.cpp, the worded kinds in
// grade_words.cpp (term, list, labelled values), grade_formula_pinyin.cpp and
// grade_english.cpp.
#pragma once

#include <string_view>

#include "engine/answer_kind.h"

namespace quillo {

enum class KindOutcome {
  right,
  wrong,
  // The key does not read as its kind: a fault in a table or generator that
  // the tests catch; grading falls back to the text rules meanwhile.
  keyUnreadable,
};

struct KindVerdict {
  KindOutcome outcome = KindOutcome::wrong;
  // On a near miss, the key of the GRADING_REASONS row that says why
  // ("unit", "tone", "case", "simplify" …); empty otherwise.
  std::string_view reason = {};
};

// `orderFree` is the item's flag: a list or labelled answer whose items may
// come in any order.
KindVerdict gradeByKind(const StatedKind& stated, std::string_view user, std::string_view key,
                        bool orderFree);

// The per-kind readers behind gradeByKind.
KindVerdict gradeQuantity(std::string_view user, std::string_view key);
KindVerdict gradePercent(std::string_view user, std::string_view key);
KindVerdict gradeNumber(std::string_view user, std::string_view key, const StatedKind& stated);
KindVerdict gradeExpression(std::string_view user, std::string_view key, const StatedKind& stated);
KindVerdict gradeSolutions(std::string_view user, std::string_view key);
KindVerdict gradeInterval(std::string_view user, std::string_view key);
KindVerdict gradeLabelled(std::string_view user, std::string_view key, bool orderFree);
KindVerdict gradeFormula(std::string_view user, std::string_view key);
KindVerdict gradePinyin(std::string_view user, std::string_view key, const StatedKind& stated);
KindVerdict gradeEnglish(std::string_view user, std::string_view key, const StatedKind& stated);
KindVerdict gradeTerm(std::string_view user, std::string_view key);
KindVerdict gradeList(std::string_view user, std::string_view key, const StatedKind& stated,
                      bool orderFree);

// The words a pupil reads for a reason key; empty for an unknown key.
std::string_view reasonText(std::string_view reason);

}  // namespace quillo
