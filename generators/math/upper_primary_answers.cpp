#include "generators/math/upper_primary_answers.h"

#include <regex>

#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

// n/d as an exact decimal when d has no prime factor but 2 and 5.
std::string terminatingDecimal(long long numerator, long long denominator) {
  for (long long scale = 10; scale <= 10000; scale *= 10) {
    if (scale % denominator == 0) return decStr(numerator * (scale / denominator), scale);
  }
  return "";
}

}  // namespace

std::vector<std::string> upperPrimaryAcceptedForms(const RawProblem& problem) {
  static const std::regex ROOT(R"(x = (\d+))");
  static const std::regex REMAINDER(R"((\d+) 余 (\d+))");
  static const std::regex RATIO(R"((\d+) : (\d+))");
  static const std::regex DEGREES(R"((\d+)°)");
  static const std::regex FRACTION(R"((\d+)/(\d+))");
  static const std::regex CUBIC_CM(R"(([\d.]+) cm³)");
  const std::string& answer = problem.answer;
  std::smatch m;
  if (std::regex_match(answer, m, ROOT)) return {m[1], "x=" + m[1].str()};
  if (std::regex_match(answer, m, REMAINDER)) {
    return {m[1].str() + "……" + m[2].str(), m[1].str() + "余" + m[2].str()};
  }
  if (std::regex_match(answer, m, RATIO)) {
    return {m[1].str() + ":" + m[2].str(), m[1].str() + "∶" + m[2].str()};
  }
  if (std::regex_match(answer, m, DEGREES)) return {m[1].str() + "度"};
  if (std::regex_match(answer, m, CUBIC_CM)) return {m[1].str() + " 立方厘米"};
  // The value of a calculation or a ratio may be written as a decimal; a
  // conversion asks for one form only.
  bool valueAsked = problem.question.starts_with("计算：") || problem.question.ends_with("的比值");
  if (valueAsked && std::regex_match(answer, m, FRACTION)) {
    std::string decimal = terminatingDecimal(std::stoll(m[1]), std::stoll(m[2]));
    if (!decimal.empty()) return {decimal};
  }
  return {};
}

}  // namespace quillo::math
