#include "engine/wrong_options.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <regex>
#include <span>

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

// A month or an hour is misread by a step, not by a factor of ten: the
// readings around it that the clock or calendar has.
std::vector<std::string> boundedDistractors(const NumericAnswer& parsed,
                                            std::pair<double, double> bounds) {
  double value = parsed.value;
  const double candidates[] = {value + 1, value - 1, value + 2, value - 2};
  std::vector<std::string> out;
  for (double candidate : candidates) {
    if (candidate < bounds.first || candidate > bounds.second) continue;
    // Two below only serves a reading at the top of its range.
    if (candidate == value - 2 && value + 1 <= bounds.second) continue;
    out.push_back(roundedDecimal(candidate, 4) + " " + parsed.unit);
    if (out.size() == 3) break;
  }
  return out;
}

// The question names a negative number, or negatives by name: a minus sign
// right before a digit that follows no digit or letter ("-3 + 5", "(−2)").
bool negativesInPlay(std::string_view question) {
  if (question.find("负") != std::string_view::npos) return true;
  auto text = toCodePoints(question);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != U'-' && text[i] != U'−') continue;
    if (text[i + 1] < U'0' || text[i + 1] > U'9') continue;
    if (i == 0) return true;
    char32_t before = text[i - 1];
    bool operand = (before >= U'0' && before <= U'9') || (before >= U'a' && before <= U'z') ||
                   (before >= U'A' && before <= U'Z') || before == U')' || before == U'）';
    if (!operand) return true;
  }
  return false;
}

bool asksProbability(std::string_view question) {
  return question.find("概率") != std::string_view::npos ||
         question.find("可能性") != std::string_view::npos;
}

// The largest count of digits kept exact: ten times the value at one more
// place still fits a long long.
constexpr std::size_t MAX_DIGITS = 16;

long long powerOfTen(int exponent) {
  long long out = 1;
  for (int i = 0; i < exponent; ++i) out *= 10;
  return out;
}

// The longest question, in bytes, read for its numbers: a word problem fits.
constexpr std::size_t LONGEST_READ = 1000;

// The two whole operands and the sign of a plain calculation ("573 × 17",
// "48 ÷ 6 = ?"), else nothing.
struct Calculation {
  long long left;
  std::string sign;
  long long right;
};

std::optional<Calculation> plainCalculation(std::string_view question) {
  static const std::regex PLAIN(
      R"(^\s*(\d{1,7})\s*(\+|-|−|×|\*|÷)\s*(\d{1,7})\s*(=\s*)?(\?|？|（\s*）|\(\s*\)|_+)?\s*$)");
  // A plain calculation is short; the matcher recurses over its input.
  if (question.size() > LONGEST_READ) return std::nullopt;
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_match(question.begin(), question.end(), match, PLAIN)) return std::nullopt;
  return Calculation{std::stoll(match[1].str()), match[2].str(), std::stoll(match[3].str())};
}

// What a pupil gets who does the other operation, or who adds the partial
// products of a two-digit factor without shifting the tens.
std::vector<long long> calculationSlips(const Calculation& calculation) {
  auto [left, sign, right] = calculation;
  std::vector<long long> out;
  if (sign == "+") {
    out.push_back(left * right);
    out.push_back(left - right);
  } else if (sign == "-" || sign == "−") {
    out.push_back(left + right);
  } else if (sign == "×" || sign == "*") {
    out.push_back(left + right);
    if (right >= 10 && right <= 99) out.push_back(left * (right / 10) + left * (right % 10));
    if (left >= 10 && left <= 99) out.push_back(right * (left / 10) + right * (left % 10));
  }
  return out;
}

// Two adjacent digits swapped within the whole part or within the decimals
// of a digit text without its sign; the whole part keeps a leading digit.
std::vector<std::string> digitSwaps(const std::string& digits) {
  std::vector<std::string> out;
  std::size_t point = digits.find('.');
  for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
    if (digits[i] == '.' || digits[i + 1] == '.' || digits[i] == digits[i + 1]) continue;
    std::string swapped = digits;
    std::swap(swapped[i], swapped[i + 1]);
    bool leadingZero =
        swapped[0] == '0' && (point == std::string::npos ? digits.size() : point) > 1;
    if (leadingZero) continue;
    out.push_back(std::move(swapped));
  }
  return out;
}

// A decimal digit text as a whole number of 10^-places.
long long scaledOf(const std::string& digits, int places) {
  std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string decimals = point == std::string::npos ? "" : digits.substr(point + 1);
  decimals.resize(static_cast<std::size_t>(places), '0');
  return std::stoll(whole + decimals);
}

// `below` values under the answer and `above` ones over it, up to three in
// all, with the answer's rank among them drawn uniformly over the ranks the
// two lists allow. A value above mirroring one below (29.7, 30.7, 31.7) puts
// the answer in the middle of a run: mirrored values are the last taken.
std::vector<long long> spreadAround(long long value, const std::vector<long long>& below,
                                    const std::vector<long long>& above, Random& random) {
  auto count = std::min<long long>(3, static_cast<long long>(below.size() + above.size()));
  long long lowest = std::max<long long>(0, count - static_cast<long long>(above.size()));
  long long highest = std::min<long long>(count, static_cast<long long>(below.size()));
  long long rank = randInt(random, lowest, highest);
  auto under = shuffle(random, below);
  auto over = shuffle(random, above);
  auto mirroredIn = [value](const std::vector<long long>& values, long long candidate) {
    return std::find(values.begin(), values.end(), 2 * value - candidate) != values.end();
  };
  auto unmirrored = [&](const std::vector<long long>& taken) {
    return std::count_if(over.begin(), over.end(),
                         [&](long long high) { return !mirroredIn(taken, high); });
  };
  std::vector<long long> taken(under.begin(), under.begin() + rank);
  if (unmirrored(taken) < count - rank) {
    std::stable_partition(under.begin(), under.end(),
                          [&](long long low) { return !mirroredIn(over, low); });
    taken.assign(under.begin(), under.begin() + rank);
  }
  std::stable_partition(over.begin(), over.end(),
                        [&](long long high) { return !mirroredIn(taken, high); });
  std::vector<long long> lows = taken;
  for (long long high : std::span(over).first(static_cast<std::size_t>(count - rank))) {
    // Two options beat three that frame the answer.
    if (!mirroredIn(lows, high)) taken.push_back(high);
  }
  return taken;
}

// A fraction in lowest terms, the sign on the numerator.
std::pair<long long, long long> reduced(long long numerator, long long denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  long long divisor = std::gcd(numerator, denominator);
  if (divisor > 1) {
    numerator /= divisor;
    denominator /= divisor;
  }
  return {numerator, denominator};
}

// Fractions a pupil writes when the rule for the two fractions of the question
// goes wrong: tops and bottoms added or taken across, a division not turned
// over, a product taken crosswise.
std::vector<std::pair<long long, long long>> fractionRuleSlips(std::string_view question) {
  static const std::regex TWO_FRACTIONS(
      R"((\d{1,4})/(\d{1,4})\s*(\+|-|−|×|÷)\s*(\d{1,4})/(\d{1,4}))");
  if (question.size() > LONGEST_READ) return {};
  std::match_results<std::string_view::const_iterator> match;
  if (!std::regex_search(question.begin(), question.end(), match, TWO_FRACTIONS)) return {};
  long long a = std::stoll(match[1].str());
  long long b = std::stoll(match[2].str());
  std::string sign = match[3].str();
  long long c = std::stoll(match[4].str());
  long long d = std::stoll(match[5].str());
  if (sign == "+") return {{a + c, b + d}, {a + c, b * d}};
  if (sign == "-" || sign == "−") return {{a - c, b - d}, {a - c, b * d}};
  if (sign == "×") return {{a * d, b * c}, {a * c, b + d}};
  return {{a * c, b * d}, {b * c, a * d}};
}

std::vector<std::string> poolCandidates(const std::vector<RawProblem>& pool,
                                        std::string_view answer, Random& random,
                                        std::string_view kind, std::size_t limit) {
  std::vector<std::string> out;
  std::string target = norm(answer);
  std::string trimmed = trim(answer);
  long long answerLength = static_cast<long long>(codePointLength(trimmed));
  long long tolerance = lenTolerance(trimmed);
  // A handful of keys: a flat list beats a tree here.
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
    if (out.size() == limit) break;
  }
  return out;
}

}  // namespace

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

std::vector<std::string> numericSlips(std::string_view answer, std::string_view question,
                                      Random& random) {
  auto parsed = parseNumeric(answer);
  if (!parsed || !std::isfinite(parsed->value)) return {};
  if (auto day = dayOfDate(parsed->unit)) {
    int month = static_cast<int>(parsed->value);
    if (parsed->value != month || !isDate(month, *day)) return {};
    return dateDistractors(month, *day);
  }
  if (auto bounds = boundsOf(parsed->unit)) return boundedDistractors(*parsed, *bounds);
  // A unit with numbers of its own ("对（46 条）") is a second answer, not a
  // unit; only a remainder ("余 2") stays as it is beside the quotient.
  bool remainder = parsed->unit.starts_with("余");
  if (!remainder && std::any_of(parsed->unit.begin(), parsed->unit.end(), isAsciiDigit)) return {};

  std::string text = trim(answer);
  std::size_t numberEnd = 0;
  while (numberEnd < text.size() &&
         (isAsciiDigit(text[numberEnd]) || text[numberEnd] == '-' || text[numberEnd] == '.')) {
    ++numberEnd;
  }
  std::string number = text.substr(0, numberEnd);
  bool negative = number.front() == '-';
  std::string digits = negative ? number.substr(1) : number;
  // "3.60" slips as 3.6 does: its last place is the tenths.
  if (digits.find('.') != std::string::npos) {
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
  }
  std::size_t point = digits.find('.');
  int places = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
  std::size_t digitCount = digits.size() - (point == std::string::npos ? 0 : 1);
  if (digitCount > MAX_DIGITS) return {};

  // Every value is a whole number of 10^-(places + 1), one place finer than
  // the answer so that a tenth of it is exact.
  const int scalePlaces = places + 1;
  const long long one = powerOfTen(scalePlaces);
  const long long step = 10;  // the answer's last place
  long long value = scaledOf(digits, scalePlaces) * (negative ? -1 : 1);
  bool whole = places == 0;

  // A year is misremembered by a decade or a century, never by a factor of ten.
  bool year = parsed->unit == "年" && whole && digitCount == 4;
  // A factor of ten is slipped in a calculation; a number recalled as a fact
  // (a question without numbers of its own) is misremembered by a digit.
  bool calculated = !year && (question.empty() || asksProbability(question) ||
                              std::any_of(question.begin(), question.end(), isAsciiDigit));
  std::vector<long long> candidates;
  if (value != 0 && calculated) candidates.push_back(value * 10);
  if ((value % 100 == 0 || !whole) && calculated) candidates.push_back(value / 10);
  // A carry or borrow missed at a place the answer has above its last one;
  // a one-digit answer has the tens it would carry into.
  long long magnitude = std::llabs(value);
  long long highestCarry = year ? step * 10 : magnitude;
  for (long long unit = step; unit * 10 <= highestCarry || unit == step; unit *= 10) {
    candidates.push_back(value + unit * 10);
    candidates.push_back(value - unit * 10);
  }
  for (const auto& swapped : digitSwaps(digits)) {
    if (year && swapped.compare(0, 2, digits, 0, 2) != 0) continue;
    candidates.push_back(scaledOf(swapped, scalePlaces) * (negative ? -1 : 1));
  }
  // A century slips back: 1854 for 1954; a century ahead is often still to come.
  if (year) candidates.push_back(value - 1000);
  if (whole) {
    if (auto calculation = plainCalculation(question)) {
      for (long long result : calculationSlips(*calculation)) candidates.push_back(result * one);
    }
  }
  bool signed_ = value < 0 || negativesInPlay(question);
  if (signed_) candidates.push_back(-value);
  bool probability =
      value >= 0 && value <= one && parsed->unit.empty() && asksProbability(question);
  if (probability) candidates.push_back(one - value);

  auto fits = [&](long long candidate) {
    if (candidate == value) return false;
    if (whole && candidate % step != 0) return false;
    if (probability && (candidate < 0 || candidate > one)) return false;
    // A length, a mass or a count that is more than nothing stays so.
    if (!signed_ && value > 0 && candidate <= 0) return false;
    if (!signed_ && candidate < 0) return false;
    return true;
  };
  std::vector<long long> below;
  std::vector<long long> above;
  auto sort = [&](long long candidate) {
    if (!fits(candidate)) return;
    auto& side = candidate < value ? below : above;
    if (std::find(side.begin(), side.end(), candidate) == side.end()) side.push_back(candidate);
  };
  for (long long candidate : candidates) sort(candidate);
  // Small counts give few slips of place: a miscount by one is the slip left.
  if (whole && below.size() + above.size() < 3) {
    sort(value + step);
    sort(value - step);
  }

  std::vector<std::string> out;
  for (long long candidate : spreadAround(value, below, above, random)) {
    std::string option = decStr(candidate, one);
    if (!parsed->unit.empty()) option += " " + parsed->unit;
    out.push_back(std::move(option));
  }
  return out;
}

std::vector<std::string> fractionSlips(std::string_view answer, std::string_view question) {
  auto fraction = parseFraction(trim(answer));
  if (!fraction) return {};
  auto [numerator, denominator] = *fraction;
  bool probability = asksProbability(question) && numerator >= 0 && numerator <= denominator;
  std::vector<std::pair<long long, long long>> candidates = fractionRuleSlips(question);
  if (numerator != 0) candidates.emplace_back(denominator, numerator);
  if (probability) candidates.emplace_back(denominator - numerator, denominator);
  const std::pair<long long, long long> nearby[] = {
      {numerator + 1, denominator}, {numerator - 1, denominator},     {numerator, denominator + 1},
      {numerator, denominator - 1}, {numerator + 1, denominator + 1}, {numerator + 2, denominator}};
  candidates.insert(candidates.end(), std::begin(nearby), std::end(nearby));
  std::vector<std::string> out;
  for (auto [top, bottom] : candidates) {
    if (bottom == 0) continue;
    std::tie(top, bottom) = reduced(top, bottom);
    // A whole number ("2/2") is no fraction a pupil would weigh.
    if (bottom <= 1 || top % bottom == 0) continue;
    if (top * denominator == numerator * bottom) continue;
    if (probability && (top < 0 || top > bottom)) continue;
    std::string text = std::to_string(top) + "/" + std::to_string(bottom);
    if (std::find(out.begin(), out.end(), text) != out.end()) continue;
    out.push_back(std::move(text));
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
  return poolCandidates(pool, answer, random, kind, 3);
}

std::vector<std::string> wrongOptionsByKind(const QuizItem& item,
                                            const std::vector<RawProblem>* pool, Random& random) {
  std::string truth = trim(item.answer);
  // A number recalled as a fact (a date, an age in a law, a year) is wrong
  // only as the number of another fact of its kind; a digit changed at
  // random ("未满 81 周岁") is no mistake a pupil makes.
  const std::string& question = item.question;
  bool recalled = !question.empty() && !asksProbability(question) &&
                  std::none_of(question.begin(), question.end(), isAsciiDigit);
  std::vector<std::string> out;
  if (!recalled) out = numericSlips(truth, question, random);
  for (auto&& more : {fractionSlips(truth, item.question), pinyinToneDistractors(truth)}) {
    out.insert(out.end(), more.begin(), more.end());
  }
  // The pool is walked only when the answer's own slips fall short; it gives
  // more than are needed, for the sifting that follows.
  if (out.size() < 3 && pool != nullptr) {
    auto drawn = poolCandidates(*pool, truth, random, item.kind, 8);
    out.insert(out.end(), drawn.begin(), drawn.end());
  }
  return out;
}

}  // namespace quillo
