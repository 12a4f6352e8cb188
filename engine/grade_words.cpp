// The worded kinds: labelled values, chemical formula, pinyin, English,
// Chinese term and list.
#include "engine/kind_grading.h"

namespace quillo {

KindVerdict gradeLabelled(std::string_view, std::string_view, bool) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeFormula(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradePinyin(std::string_view, std::string_view, const AnswerSpec&) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeEnglish(std::string_view, std::string_view, const AnswerSpec&) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeTerm(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeList(std::string_view, std::string_view, const AnswerSpec&, bool) {
  return {KindOutcome::keyUnreadable};
}

}  // namespace quillo
