/*
 * Converts grade ids to numbers and back, checking only the shape: "g99" reads as 99.
 */
#include "engine/grades.h"

namespace quillo {

std::optional<int> gradeNumber(const std::string& grade) {
  // Refusing a leading zero keeps one id per number: "g07" gives nothing.
  if (grade.size() < 2 || grade.size() > 3 || grade[0] != 'g' || grade[1] == '0') {
    return std::nullopt;
  }
  int number = 0;
  for (std::size_t i = 1; i < grade.size(); ++i) {
    if (grade[i] < '0' || grade[i] > '9') return std::nullopt;
    number = number * 10 + (grade[i] - '0');
  }
  return number;
}

std::string gradeId(int number) {
  return "g" + std::to_string(number);
}

}  // namespace quillo
