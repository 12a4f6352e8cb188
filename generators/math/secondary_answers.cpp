/*
 * Derives the alternative spellings of an answer from its text alone, without knowing which
 * generator wrote it. withAcceptedForms() is the entry point for a finished problem: it passes the
 * answer to acceptedForms(), which tries one written shape after another and builds alternatives
 * for the first that fits, and to isOrderFree(), which recognises integer sets. An answer of no
 * known shape gets no alternatives. A generator that changes its spacing or symbols therefore
 * loses its alternatives without any error.
 */
#include "generators/math/secondary_answers.h"

#include <algorithm>
#include <regex>

namespace quillo::math {

namespace {

// Holds exactly one capture group, the decimal part being non-capturing, so the m[1] and m[2]
// indexes below stay right.
const std::string NUMBER = "(-?[0-9]+(?:\\.[0-9]+)?)";

// "0.5" as "1/2" and so on for the halves and quarters the answers use.
std::string asFraction(const std::string& decimal) {
  // The match is on exact text after the sign is removed: "-1.5" gives "1.5", then "3/2", then
  // "-3/2", while "0.50" finds nothing.
  static const std::vector<std::pair<std::string, std::string>> HALVES = {
      {"0.5", "1/2"}, {"0.25", "1/4"}, {"0.75", "3/4"}, {"1.5", "3/2"}, {"2.5", "5/2"}};
  bool negative = !decimal.empty() && decimal[0] == '-';
  std::string magnitude = negative ? decimal.substr(1) : decimal;
  for (const auto& [from, to] : HALVES) {
    if (magnitude == from) return (negative ? "-" : "") + to;
  }
  // An empty string tells the caller there is no fraction form to add.
  return "";
}

}  // namespace

std::vector<std::string> acceptedForms(const std::string& answer) {
  std::vector<std::string> forms;
  // Every shape below has an x, y, bracket, brace or ±; plain numbers skip the
  // regular expressions.
  if (answer.find_first_of("xy({±") == std::string::npos) return forms;
  std::smatch m;

  // The patterns are compiled once and must match the whole answer. Symbols such as ₁, ² and ∞
  // take several bytes, so they stand outside bracket classes, which match a single char.
  static const std::regex ROOT("x = " + NUMBER);
  static const std::regex ROOT_PAIR("x₁ = " + NUMBER + ", x₂ = " + NUMBER);
  static const std::regex FACTORS("(\\(x [+-] [0-9]+\\))(\\(x [+-] [0-9]+\\))");
  static const std::regex SQUARE("(\\(x [+-] [0-9]+\\))²");
  static const std::regex TANGENT("y = ([0-9]*)x - ([0-9]+)");
  static const std::regex INTERVALS("\\(-∞, -([0-9]+)\\) 和 \\(([0-9]+), \\+∞\\)");
  static const std::regex PLUS_MINUS("±([0-9]+)");
  static const std::regex POINT("\\(" + NUMBER + ", 0\\)");
  static const std::regex AT_LEAST("x ≥ " + NUMBER);
  static const std::regex EXCEPT("\\(-∞, " + NUMBER + "\\) ∪ \\(" + NUMBER + ", \\+∞\\)");

  if (std::regex_match(answer, m, ROOT)) {
    forms.push_back(m[1]);
    // "x = 0.5" ends with "0.5", "x = 1/2" and "1/2"; "x = 3" only with "3".
    if (auto fraction = asFraction(m[1]); !fraction.empty()) {
      forms.push_back("x = " + fraction);
      forms.push_back(fraction);
    }
  } else if (std::regex_match(answer, m, ROOT_PAIR)) {
    const std::string a = m[1], b = m[2];
    // No form starts with a bare number, which the grader would let a single
    // root pass for.
    forms = {"x₁ = " + b + ", x₂ = " + a, "x1 = " + a + ", x2 = " + b, "x1 = " + b + ", x2 = " + a,
             "x = " + a + " 或 x = " + b, "x = " + b + " 或 x = " + a};
  } else if (std::regex_match(answer, m, FACTORS)) {
    // Swapping two equal factors would just repeat the key.
    if (m[1] != m[2]) forms.push_back(m[2].str() + m[1].str());
  } else if (std::regex_match(answer, m, SQUARE)) {
    forms.push_back(m[1].str() + "^2");
    forms.push_back(m[1].str() + m[1].str());
  } else if (std::regex_match(answer, m, TANGENT)) {
    // A slope of 1 is written without a digit, so m[1] may be empty: "y = x - 1" gives "x - y - 1
    // = 0".
    forms.push_back(m[1].str() + "x - y - " + m[2].str() + " = 0");
  } else if (std::regex_match(answer, m, INTERVALS)) {
    const std::string left = m[1], right = m[2];
    // Four joins, open or closed, give eight spaced forms, less the key itself; removing spaces
    // adds six distinct ones, 13 in all.
    for (const char* join : {" 和 ", "和", "，", ", "}) {
      for (bool closed : {false, true}) {
        std::string form =
            "(-∞, -" + left + (closed ? "]" : ")") + join + (closed ? "[" : "(") + right + ", +∞)";
        if (form != answer) forms.push_back(form);
        // The same without spaces, as typed on a keyboard.
        std::erase(form, ' ');
        // " 和 " and "和" become the same text once spaces are gone, hence the search.
        if (std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(form);
      }
    }
  } else if (std::regex_match(answer, m, PLUS_MINUS)) {
    const std::string v = m[1];
    // "6 或 -6" would let the grader pass a bare "6", so only the typed sign.
    forms = {"+-" + v};
  } else if (std::regex_match(answer, m, POINT)) {
    if (auto fraction = asFraction(m[1]); !fraction.empty())
      forms.push_back("(" + fraction + ", 0)");
  } else if (std::regex_match(answer, m, AT_LEAST)) {
    const std::string a = m[1];
    // The bound itself belongs to the set, so the interval form opens with "[".
    forms = {"x >= " + a, "[" + a + ", +∞)", "{x | x ≥ " + a + "}"};
  } else if (std::regex_match(answer, m, EXCEPT) && m[1] == m[2]) {
    // Equal bounds mean that a single point is left out. With different bounds a whole stretch is
    // missing, "x ≠ a" would be wrong, and no form is added.
    const std::string a = m[1];
    forms = {"x ≠ " + a, "x != " + a, "{x | x ≠ " + a + "}"};
  }
  return forms;
}

bool isOrderFree(const std::string& answer) {
  // The outer group is optional, so the empty set "{}" matches too.
  static const std::regex SET("\\{(-?[0-9]+(, -?[0-9]+)*)?\\}");
  return std::regex_match(answer, SET);
}

RawProblem withAcceptedForms(RawProblem problem) {
  problem.accepted = acceptedForms(problem.answer);
  problem.orderFree = isOrderFree(problem.answer);
  return problem;
}

}  // namespace quillo::math
