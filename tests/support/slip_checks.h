// What every slip of a generated problem must be: a wrong answer of the
// answer's own shape (script and unit), offered once, that grading never takes.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/forms.h"
#include "engine/grading.h"
#include "engine/raw_problem.h"

namespace quillo::testing {

inline bool hasHan(std::string_view text) {
  // CJK ideographs are three UTF-8 bytes led by 0xE4 to 0xE9.
  return std::any_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte >= 0xE4 && byte <= 0xE9;
  });
}

// Latin letters, leaving out the A or B of a group after a Roman numeral
// ("ⅦA族"), which belongs to the Chinese text.
inline bool hasLatin(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) continue;
    bool groupLetter = (c == 'A' || c == 'B') && i >= 3 &&
                       static_cast<unsigned char>(text[i - 3]) == 0xE2 &&
                       static_cast<unsigned char>(text[i - 2]) == 0x85;
    if (!groupLetter) return true;
  }
  return false;
}

// The unit after a leading number ("m/s" of "2.5 m/s"); empty for a bare
// number, a ratio or a text that does not start with a number.
inline std::string unitOf(std::string_view text) {
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
    return {};
  auto space = text.rfind(' ');
  if (space == std::string_view::npos) return {};
  std::string tail(text.substr(space + 1));
  bool numeric = std::any_of(tail.begin(), tail.end(),
                             [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  return numeric ? std::string() : tail;
}

inline bool readsAsZero(std::string_view text) {
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0]))) return false;
  std::string copy(text);
  return std::strtod(copy.c_str(), nullptr) == 0.0;
}

// Each way the problem's slips fail, in words; empty when they are sound.
inline std::vector<std::string> slipFaults(const RawProblem& problem) {
  std::vector<std::string> faults;
  if (problem.slips.size() > 3) faults.push_back("more than three slips");
  QuizItem blank = blankItem(fromRawProblem(problem));
  for (std::size_t i = 0; i < problem.slips.size(); ++i) {
    const std::string& slip = problem.slips[i];
    auto fault = [&](const std::string& what) { faults.push_back("\"" + slip + "\" " + what); };
    if (std::find(problem.slips.begin(), problem.slips.begin() + static_cast<long>(i), slip) !=
        problem.slips.begin() + static_cast<long>(i))
      fault("repeats");
    if (slip == problem.answer ||
        std::find(problem.accepted.begin(), problem.accepted.end(), slip) != problem.accepted.end())
      fault("is the answer");
    if (gradeAnswer(blank, slip).correct) fault("is graded right");
    if (hasHan(slip) != hasHan(problem.answer)) fault("differs in Chinese script");
    if (hasLatin(slip) != hasLatin(problem.answer)) fault("differs in Latin script");
    if (unitOf(slip) != unitOf(problem.answer)) fault("has another unit");
    // A computed quantity of zero is no slip; 0 ℃ is a temperature like any
    // other, and a bare 0 (a valence) a value of its own.
    std::string unit = unitOf(slip);
    if (readsAsZero(slip) && !readsAsZero(problem.answer) && !unit.empty() && unit != "℃")
      fault("reads as zero");
  }
  return faults;
}

}  // namespace quillo::testing
