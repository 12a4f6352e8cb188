// The numeric kinds: quantity, percent, exact number, expression, solution
// set and interval.
#include "engine/kind_grading.h"

namespace quillo {

KindVerdict gradeQuantity(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradePercent(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeNumber(std::string_view, std::string_view, const AnswerSpec&) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeExpression(std::string_view, std::string_view, const AnswerSpec&) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeSolutions(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}
KindVerdict gradeInterval(std::string_view, std::string_view) {
  return {KindOutcome::keyUnreadable};
}

}  // namespace quillo
