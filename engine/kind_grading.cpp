/*
 * Sends an answer to the reader for its stated kind, and turns the reason key that comes back into
 * words for the pupil. gradeAnswer calls gradeByKind for one key after another until one is right;
 * on keyUnreadable it compares that key by the text rules instead.
 */
#include "engine/kind_grading.h"

#include "engine/engine_tables.h"

namespace quillo {

KindVerdict gradeByKind(const StatedKind& stated, std::string_view user, std::string_view key,
                        bool orderFree) {
  switch (stated.kind) {
    case AnswerKind::quantity:
      return gradeQuantity(user, key);
    case AnswerKind::percent:
      return gradePercent(user, key);
    case AnswerKind::number:
      return gradeNumber(user, key, stated);
    case AnswerKind::expression:
      return gradeExpression(user, key, stated);
    case AnswerKind::solutions:
      return gradeSolutions(user, key);
    case AnswerKind::interval:
      return gradeInterval(user, key);
    case AnswerKind::labelled:
      return gradeLabelled(user, key, orderFree);
    case AnswerKind::formula:
      return gradeFormula(user, key);
    case AnswerKind::pinyin:
      return gradePinyin(user, key, stated);
    case AnswerKind::english:
      return gradeEnglish(user, key, stated);
    case AnswerKind::term:
      return gradeTerm(user, key);
    case AnswerKind::list:
      return gradeList(user, key, stated, orderFree);
    // Plain text has no reader of its own: it leaves the switch for the keyUnreadable return,
    // which hands the answer to isCorrect.
    case AnswerKind::text:
      break;
  }
  return {KindOutcome::keyUnreadable};
}

std::string_view reasonText(std::string_view reason) {
  for (const auto& row : GRADING_REASONS()) {
    if (reason == row.reason) return row.text;
  }
  return {};
}

}  // namespace quillo
