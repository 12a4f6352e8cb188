#include "engine/forms.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/decimal_text.h"
#include "engine/grading.h"
#include "engine/text.h"

namespace quillo {

namespace {

// Each family in tone order 1 to 4.
const std::u32string TONE_FAMILIES[] = {U"āáǎà", U"ēéěè", U"īíǐì", U"ōóǒò", U"ūúǔù", U"ǖǘǚǜ"};

bool isAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isChinesePunctuation(char32_t c) {
  return c == U'，' || c == U'。' || c == U'、' || c == U'《' || c == U'》' || c == U'"' ||
         c == U'\'' || c == U'：' || c == U'；' || c == U'（' || c == U'）' || c == U'—' ||
         c == U'…' || c == U'·';
}

bool onlyComparisonSigns(std::string_view text) {
  if (text.empty()) return false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c != U'>' && c != U'<' && c != U'=' && c != U'≤' && c != U'≥' && c != U'≈') return false;
  }
  return true;
}

// Days of each month in a common year.
constexpr int MONTH_DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

bool isDate(int month, int day) {
  return month >= 1 && month <= 12 && day >= 1 && day <= MONTH_DAYS[month - 1];
}

// The day of a date answer: `unit` is what follows the month number, "月 2 日".
std::optional<int> dayOfDate(std::string_view unit) {
  const std::string_view month = "月";
  const std::string_view day = "日";
  if (unit.substr(0, month.size()) != month) return std::nullopt;
  std::string rest = trim(unit.substr(month.size()));
  std::size_t digits = 0;
  while (digits < rest.size() && isAsciiDigit(rest[digits])) ++digits;
  if (digits == 0 || digits > 2) return std::nullopt;
  if (trim(std::string_view(rest).substr(digits)) != day) return std::nullopt;
  return std::stoi(rest.substr(0, digits));
}

// Dates that exist: the days around the answer, then the same day in the
// months around it.
std::vector<std::string> dateDistractors(int month, int day) {
  const std::pair<int, int> candidates[] = {{month, day + 1}, {month, day - 1}, {month + 1, day},
                                            {month - 1, day}, {month, day + 2}, {month, day - 2}};
  std::vector<std::string> out;
  for (const auto& [m, d] : candidates) {
    if (!isDate(m, d)) continue;
    out.push_back(std::to_string(m) + " 月 " + std::to_string(d) + " 日");
    if (out.size() == 3) break;
  }
  return out;
}

// The inclusive range of a bounded quantity by its unit: months of a year,
// hours of a day, minutes and seconds of a clock reading.
std::optional<std::pair<double, double>> boundsOf(std::string_view unit) {
  if (unit == "月") return std::pair{1.0, 12.0};
  if (unit == "时" || unit == "点") return std::pair{0.0, 23.0};
  return std::nullopt;
}

// A fraction "a/b" or "-a/b" with a positive denominator.
std::optional<std::pair<long long, long long>> parseFraction(std::string_view text) {
  std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  std::string_view top = text.substr(0, slash);
  std::string_view bottom = text.substr(slash + 1);
  bool negative = !top.empty() && top.front() == '-';
  if (negative) top.remove_prefix(1);
  auto digitsOnly = [](std::string_view digits) {
    return !digits.empty() && digits.size() <= 9 &&
           std::all_of(digits.begin(), digits.end(), isAsciiDigit);
  };
  if (!digitsOnly(top) || !digitsOnly(bottom)) return std::nullopt;
  long long numerator = std::stoll(std::string(top));
  long long denominator = std::stoll(std::string(bottom));
  if (denominator == 0) return std::nullopt;
  return std::pair{negative ? -numerator : numerator, denominator};
}

// Fractions near a fraction answer: the numerator, then the denominator, one
// step either way; none whole, none equal in value to the answer.
std::vector<std::string> fractionDistractors(std::string_view answer) {
  auto fraction = parseFraction(trim(answer));
  if (!fraction) return {};
  auto [numerator, denominator] = *fraction;
  const std::pair<long long, long long> candidates[] = {
      {numerator + 1, denominator}, {numerator - 1, denominator},     {numerator, denominator + 1},
      {numerator, denominator - 1}, {numerator + 1, denominator + 1}, {numerator + 2, denominator}};
  std::vector<std::string> out;
  for (const auto& [top, bottom] : candidates) {
    // A whole number ("2/2") is no fraction a pupil would weigh.
    if (bottom <= 1 || top % bottom == 0) continue;
    if (top * denominator == numerator * bottom) continue;
    out.push_back(std::to_string(top) + "/" + std::to_string(bottom));
    if (out.size() == 3) break;
  }
  return out;
}

// A wrong option quoted in the question (a poem line asked about, a name in
// the stem) is plainly not the answer; digits alone are left to chance.
bool quotedInQuestion(std::string_view question, std::string_view option) {
  bool wordy = std::any_of(option.begin(), option.end(), [](char c) {
    return (c & 0x80) != 0 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  });
  return wordy && question.find(option) != std::string_view::npos;
}

}  // namespace

namespace {

// A fraction is offered among fractions and a number among numbers of its
// unit, whatever a pool holds.
bool sameShape(std::string_view truth, std::string_view option) {
  if (parseFraction(truth)) return parseFraction(option).has_value();
  if (auto number = parseNumeric(truth)) {
    auto other = parseNumeric(option);
    return other && other->unit == number->unit;
  }
  return true;
}

}  // namespace

std::optional<NumericAnswer> parseNumeric(std::string_view answer) {
  std::string text = trim(answer);
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::size_t digitsStart = i;
  while (i < text.size() && isAsciiDigit(text[i])) ++i;
  if (i == digitsStart) return std::nullopt;
  if (i < text.size() && text[i] == '.') {
    std::size_t fractionStart = ++i;
    while (i < text.size() && isAsciiDigit(text[i])) ++i;
    if (i == fractionStart) return std::nullopt;
  }
  std::string number = text.substr(0, i);
  std::string unit;
  if (i < text.size()) {
    // Only the first character after the number is decoded: it must be white space.
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    auto length = static_cast<int32_t>(text.size());
    auto next = static_cast<int32_t>(i);
    UChar32 first;
    U8_NEXT(bytes, next, length, first);
    if (first < 0 || !isWhiteSpace(static_cast<char32_t>(first))) return std::nullopt;
    unit = trim(std::string_view(text).substr(i));
  }
  return NumericAnswer{std::strtod(number.c_str(), nullptr), unit};
}

std::vector<std::string> numericDistractors(std::string_view answer) {
  std::vector<std::string> out;
  auto parsed = parseNumeric(answer);
  if (!parsed || !std::isfinite(parsed->value)) return out;
  double value = parsed->value;
  if (auto day = dayOfDate(parsed->unit)) {
    int month = static_cast<int>(value);
    if (value != month || !isDate(month, *day)) return out;
    return dateDistractors(month, *day);
  }
  auto bounds = boundsOf(parsed->unit);
  const double candidates[] = {
      value + 1, std::max(0.0, value - 1), value + 2, value - 2, value + 10, value * 2};
  for (double candidate : candidates) {
    if (candidate == value) continue;
    if (bounds && (candidate < bounds->first || candidate > bounds->second)) continue;
    // Two below only serves a bounded quantity at the top of its range.
    if (!bounds && candidate == value - 2) continue;
    // Four places keep the binary noise of a sum (0.1 + 2) out of the text.
    std::string text = roundedDecimal(candidate, 4);
    if (!parsed->unit.empty()) text += " " + parsed->unit;
    if (std::find(out.begin(), out.end(), text) != out.end()) continue;
    out.push_back(text);
    if (out.size() == 3) break;
  }
  return out;
}

std::vector<std::string> pinyinToneDistractors(std::string_view answer) {
  if (!hasTone(answer)) return {};
  auto text = toCodePoints(answer);
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const auto& family : TONE_FAMILIES) {
      if (family.find(text[i]) == std::u32string::npos) continue;
      std::vector<std::string> out;
      for (char32_t member : family) {
        if (member == text[i]) continue;
        auto variant = text;
        variant[i] = member;
        out.push_back(toUtf8(variant));
      }
      return out;
    }
  }
  return {};
}

int lenTolerance(std::string_view answer) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(answer.data());
  auto length = static_cast<int32_t>(answer.size());
  for (int32_t i = 0; i < length;) {
    UChar32 decoded;
    U8_NEXT(bytes, i, length, decoded);
    char32_t c = decoded < 0 ? U'\uFFFD' : static_cast<char32_t>(decoded);
    if (!isCjkIdeograph(c) && !isChinesePunctuation(c)) return 3;
  }
  return 1;
}

std::vector<std::string> poolDistractors(const std::vector<RawProblem>& pool,
                                         std::string_view answer, Random& random,
                                         std::string_view kind) {
  std::vector<std::string> out;
  std::string target = norm(answer);
  std::string trimmed = trim(answer);
  long long answerLength = static_cast<long long>(codePointLength(trimmed));
  long long tolerance = lenTolerance(trimmed);
  // At most four keys: a flat list beats a tree here.
  std::vector<std::string> used = {target};
  std::vector<const RawProblem*> order;
  order.reserve(pool.size());
  for (const auto& problem : pool) {
    // An answer of another kind (a person for a year) gives itself away.
    if (problem.kind == kind) order.push_back(&problem);
  }
  for (const auto* problem : shuffle(random, std::move(order))) {
    std::string candidate = trim(problem->answer);
    long long length = static_cast<long long>(codePointLength(candidate));
    if (std::llabs(length - answerLength) > tolerance) continue;
    std::string key = norm(candidate);
    if (key.empty() || std::find(used.begin(), used.end(), key) != used.end()) continue;
    used.push_back(std::move(key));
    out.push_back(std::move(candidate));
    if (out.size() == 3) break;
  }
  return out;
}

QuizItem fromRawProblem(const RawProblem& problem) {
  QuizItem item;
  item.question = problem.question;
  item.answer = problem.answer;
  item.accepted = problem.accepted;
  item.orderFree = problem.orderFree;
  item.kind = problem.kind;
  item.answerKind = problem.answerKind;
  item.typeKey = problem.typeKey;
  item.slips = problem.slips;
  item.fact = problem.fact;
  return item;
}

QuizItem blankItem(const QuizItem& problem) {
  QuizItem item = problem;
  item.type = "blank";
  item.answer = trim(problem.answer);
  item.truth = item.answer;
  return item;
}

std::optional<QuizItem> makeChoice(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                   Random& random) {
  std::string truth = trim(problem.answer);
  if (onlyComparisonSigns(truth)) return std::nullopt;

  std::string truthKey = norm(truth);
  // At most three keys: a flat list beats a tree here.
  std::vector<std::string> keptKeys;
  std::vector<std::string> kept;
  keptKeys.reserve(3);
  kept.reserve(4);
  auto keep = [&](std::vector<std::string>&& candidates) {
    for (auto& candidate : candidates) {
      if (kept.size() == 3) return;
      std::string key = norm(candidate);
      if (key == truthKey || std::find(keptKeys.begin(), keptKeys.end(), key) != keptKeys.end()) {
        continue;
      }
      if (quotedInQuestion(problem.question, trim(candidate))) continue;
      if (!sameShape(truth, trim(candidate))) continue;
      keptKeys.push_back(std::move(key));
      kept.push_back(trim(candidate));
    }
  };
  keep(numericDistractors(truth));
  keep(fractionDistractors(truth));
  keep(pinyinToneDistractors(truth));
  // The pool is walked only when the answer's own neighbours fall short.
  if (kept.size() < 3) {
    if (pool != nullptr) {
      keep(poolDistractors(*pool, truth, random, problem.kind));
    } else {
      keep(poolDistractors({RawProblem{problem.question, problem.answer}}, truth, random,
                           problem.kind));
    }
  }
  if (kept.size() < 2) return std::nullopt;

  // The truth goes first, then the distractors, before the one shuffle.
  kept.insert(kept.begin(), truth);
  std::optional<QuizItem> item = problem;
  item->type = "choice";
  item->options = shuffle(random, std::move(kept));
  item->answer = truth;
  item->truth = std::move(truth);
  return item;
}

std::optional<QuizItem> makeJudge(const QuizItem& problem, Random& random) {
  return makeJudge(problem, nullptr, random);
}

std::optional<QuizItem> makeJudge(const QuizItem& problem, const std::vector<RawProblem>*,
                                  Random& random, std::optional<bool> truthful) {
  const std::string& question = problem.question;
  if (question.find('=') != std::string::npos || containsCjkIdeograph(question)) {
    return std::nullopt;
  }
  auto wrongs = numericDistractors(problem.answer);
  if (wrongs.empty()) return std::nullopt;
  std::string truth = trim(problem.answer);
  bool showWrong = truthful ? !*truthful : coin(random);
  std::optional<QuizItem> item = problem;
  item->type = "judge";
  item->question = question + " = " + (showWrong ? wrongs.front() : truth);
  item->answer = showWrong ? "错" : "对";
  item->truth = std::move(truth);
  return item;
}

std::optional<QuizItem> buildItem(const QuizItem& problem, std::string_view want,
                                  const std::vector<RawProblem>* pool, Random& random) {
  if (want == "choice") return makeChoice(problem, pool, random);
  if (want == "judge") return makeJudge(problem, random);
  return blankItem(problem);
}

}  // namespace quillo
