#include "generators/shared/answer_shape.h"

#include <regex>

namespace quillo {

std::string answerShape(std::string_view answer) {
  static const std::regex year("(公元前 ?)?[0-9]+ ?年");
  static const std::regex date("[0-9]+ ?年 ?[0-9]+ ?月 ?[0-9]+ ?日");
  static const std::regex ratio("[0-9]+( ?: ?[0-9]+)+");
  // A number, perhaps "约" before it and 万/亿 after it, then a unit without digits.
  static const std::regex quantity(
      "(约 ?)?-?[0-9]+(\\.[0-9]+)?(×10[⁰¹²³⁴⁵⁶⁷⁸⁹⁻]+)? ?(万|亿)?([^0-9]+)");
  const std::string text(answer);
  std::smatch match;
  if (std::regex_match(text, year)) return "year";
  if (std::regex_match(text, date)) return "date";
  if (text.starts_with("《") && text.ends_with("》")) return "title";
  if (std::regex_match(text, ratio)) return "ratio";
  if (std::regex_match(text, match, quantity)) return "quantity:" + match[5].str();
  std::size_t items = 1;
  for (std::size_t at = text.find("、"); at != std::string::npos; at = text.find("、", at + 1)) {
    ++items;
  }
  if (items > 1) return "list" + std::to_string(items);
  // Any other answer with digits ("23 对（46 条）") is no name.
  if (text.find_first_of("0123456789") != std::string::npos) return "numeric";
  return "";
}

std::string factKind(std::string_view typeKey, std::string_view answer, std::string_view fallback) {
  std::string shape = answerShape(answer);
  return std::string(typeKey) + ":" + (shape.empty() ? std::string(fallback) : shape);
}

}  // namespace quillo
