/*
 * Computes plausible wrong answers from the operands of a problem and attaches them to it as
 * slips. The column helpers redo the arithmetic digit by digit with one mistake built in, and the
 * list builders put their results beside simpler errors, in order of preference. Numbers then
 * become text through slipTexts, and withMathSlips drops the accepted forms before the shared
 * withSlips takes the rest. The lists may repeat a value or even hold the right answer, so they
 * should reach a problem through withMathSlips.
 */
#include "generators/math/slips.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "generators/math/secondary_answers.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::math {

// The accepted forms are worked out before the problem is moved into the shared function, since
// they are read from its answer.
RawProblem withMathSlips(RawProblem problem, std::vector<std::string> candidates) {
  const auto forms = acceptedForms(problem.answer);
  // The comparison is on exact text, so a candidate must be written just like an accepted form to
  // be dropped.
  std::erase_if(candidates, [&forms](const std::string& candidate) {
    return std::find(forms.begin(), forms.end(), candidate) != forms.end();
  });
  problem.slips.clear();
  return quillo::withSlips(std::move(problem), candidates);
}

// The order of the values is kept, so a list sorted by likelihood stays sorted; zero is not
// negative and is always written.
std::vector<std::string> slipTexts(const std::vector<long long>& values,
                                   const std::function<std::string(long long)>& write,
                                   bool keepNegative) {
  std::vector<std::string> texts;
  for (long long value : values) {
    if (value < 0 && !keepNegative) continue;
    texts.push_back(write(value));
  }
  return texts;
}

RawProblem withNumberSlips(RawProblem problem, const std::vector<long long>& values) {
  return withMathSlips(std::move(problem),
                       slipTexts(values, [](long long value) { return str(value); }));
}

std::vector<std::string> inUnit(const Story& story, const std::vector<long long>& values) {
  // The story is captured by reference, which holds because slipTexts has finished calling the
  // lambda when it returns.
  return slipTexts(values, [&story](long long value) { return inStoryUnit(story, str(value)); });
}

std::vector<std::string> withUnit(const std::string& unit, const std::vector<long long>& values) {
  return slipTexts(values, [&unit](long long value) { return str(value) + " " + unit; });
}

RawProblem withSignedSlips(RawProblem problem, const std::vector<long long>& values) {
  return withMathSlips(std::move(problem),
                       slipTexts(
                           values, [](long long value) { return str(value); }, true));
}

namespace {

// The columns of two whole numbers, units first, combined by `column`, which
// gets both digits and the state it carries to the next column.
template <typename Column>
long long byColumns(long long a, long long b, Column column) {
  // Runs until both numbers are used up, so the shorter one counts as having leading zeros; two
  // zeros give 0. Both numbers must be non-negative, because the loop and the remainders read
  // plain digits.
  long long result = 0;
  long long place = 1;
  int carried = 0;
  while (a > 0 || b > 0) {
    result += column(static_cast<int>(a % 10), static_cast<int>(b % 10), carried) * place;
    a /= 10;
    b /= 10;
    place *= 10;
  }
  return result;
}

}  // namespace

// A carry out of the top column is lost too: 50 + 60 → 10. Without carries the result is the true
// sum.
long long sumWithoutCarry(long long a, long long b) {
  return byColumns(a, b, [](int x, int y, int&) { return (x + y) % 10; });
}

// Without a borrow this is the true difference: 58 − 23 → 35.
long long differenceSmallerFromLarger(long long a, long long b) {
  return byColumns(a, b, [](int x, int y, int&) { return std::abs(x - y); });
}

// Units of 83 − 27 give 3 + 10 − 7 = 6, and the tens stay 8 − 2 = 6, hence 66.
long long differenceBorrowKept(long long a, long long b) {
  return byColumns(a, b, [](int x, int y, int&) { return x >= y ? x - y : x + 10 - y; });
}

// Both numbers are padded to one width so that equal indexes are equal places: 38 + 5 becomes 3 +
// 0 and 8 + 5, written 313. Addends of up to nine digits give at most 18 digits, which fit long
// long; std::stoll throws when the text is out of range.
long long sumWrittenWhole(long long a, long long b) {
  std::string written;
  std::string left = str(a);
  std::string right = str(b);
  std::size_t width = std::max(left.size(), right.size());
  left.insert(0, width - left.size(), '0');
  right.insert(0, width - right.size(), '0');
  for (std::size_t i = 0; i < width; ++i) written += str((left[i] - '0') + (right[i] - '0'));
  return std::stoll(written);
}

// Only the carries inside a partial product are lost; the partial products are shifted and added
// correctly. For 27 × 14 the rows are 88 and 270, giving 358.
long long productWithoutCarry(long long a, long long b) {
  long long result = 0;
  long long place = 1;
  for (long long rest = b; rest > 0; rest /= 10, place *= 10) {
    long long digit = rest % 10;
    long long partial = 0;
    long long column = 1;
    for (long long top = a; top > 0; top /= 10, column *= 10) {
      // The last column writes its whole product, as a pupil does.
      partial += (top < 10 ? top * digit : top % 10 * digit % 10) * column;
    }
    result += partial * place;
  }
  return result;
}

// This equals a times the digit sum of b, so a one-digit b gives the true product.
long long productUnshifted(long long a, long long b) {
  long long result = 0;
  for (long long rest = b; rest > 0; rest /= 10) result += a * (rest % 10);
  return result;
}

long long withoutInnerZeros(long long n) {
  std::string digits = str(n);
  // Trailing zeros are split off and put back, so 6080 → 680. For 0 nothing is found, last + 1
  // wraps to 0, and the whole text is kept as the tail.
  std::size_t last = digits.find_last_not_of('0');
  std::string inner = digits.substr(0, last + 1);
  std::erase(inner, '0');
  return std::stoll(inner + digits.substr(last + 1));
}

std::vector<long long> additionSlips(long long a, long long b) {
  long long sum = a + b;
  std::vector<long long> slips = {sumWithoutCarry(a, b), std::abs(a - b)};
  // A one-digit addend added to the tens (34 + 5 → 84), or the units of a
  // longer one left out.
  if (b < 10 && a >= 10) slips.push_back(a + 10 * b);
  // With units of zero this would be the true sum, hence the second condition; 38 + 45 → 78.
  if (b >= 10 && b % 10 != 0) slips.push_back(a + b / 10 * 10);
  slips.push_back(sumWrittenWhole(a, b));
  slips.push_back(sum + 10);
  slips.push_back(sum + 1);
  return slips;
}

// For 83 − 27 the list is 64, 66, 110, 63, 66, 6, 57, so a value can occur twice.
std::vector<long long> subtractionSlips(long long a, long long b) {
  long long difference = a - b;
  std::vector<long long> slips = {differenceSmallerFromLarger(a, b), differenceBorrowKept(a, b),
                                  a + b};
  // A one-digit subtrahend taken from the tens (54 − 3 → 24).
  if (b < 10 && a >= 10 * b) slips.push_back(a - 10 * b);
  if (b >= 10 && b % 10 != 0) slips.push_back(a - b / 10 * 10);
  slips.push_back(difference + 10);
  // The tens of the answer dropped, or one counted back too few.
  if (difference >= 10) slips.push_back(difference % 10);
  slips.push_back(difference + 1);
  return slips;
}

std::vector<long long> multiplicationSlips(long long a, long long b) {
  std::vector<long long> slips;
  // A one-digit b has a single partial product, and nothing would be left unshifted.
  if (b >= 10) slips.push_back(productUnshifted(a, b));
  slips.push_back(productWithoutCarry(a, b));
  // Only the row for the units of b is kept: 23 × 14 → 92.
  if (b >= 10) slips.push_back(a * (b % 10));
  // Only the units of a multiplied (23 × 4 → 32).
  if (b < 10 && a >= 10) slips.push_back(a / 10 * 10 + a % 10 * b);
  slips.push_back(a * b * 10);
  slips.push_back(a + b);
  return slips;
}

std::vector<long long> quotientSlips(long long q, long long b) {
  std::vector<long long> slips;
  if (withoutInnerZeros(q) != q) slips.push_back(withoutInnerZeros(q));
  if (q % 10 == 0) slips.push_back(q / 10);
  slips.push_back(q * 10);
  // The first trial quotient one too large, never corrected.
  slips.push_back(q >= 10 ? q + 10 : q + 1);
  // The dividend less one divisor: for 608 and 4 it is 2432 − 4 = 2428.
  slips.push_back(b * q - b);
  return slips;
}

std::vector<std::string> remainderSlips(long long q, long long r, long long divisor) {
  std::vector<std::string> slips;
  auto write = [](long long quotient, long long remainder) {
    return str(quotient) + " 余 " + str(remainder);
  };
  // For 17 ÷ 5 this is 2 余 7, which still multiplies back to 17; the guard keeps the quotient at 1
  // or more.
  if (q > 1) slips.push_back(write(q - 1, r + divisor));
  // A remainder of exactly half the divisor, such as 3 with 6, would repeat the right answer.
  if (divisor - r != r) slips.push_back(write(q, divisor - r));
  slips.push_back(write(q + 1, r));
  slips.push_back(write(r, q));
  return slips;
}

std::vector<std::string> probabilitySlips(long long favourable, long long total) {
  std::vector<std::string> slips = {fracStr(total - favourable, total)};
  // The guard keeps the fraction below 1 and its denominator above zero: 3 of 10 gives 3/7, while
  // 7 of 10 would give 7/3.
  if (favourable < total - favourable) slips.push_back(fracStr(favourable, total - favourable));
  slips.push_back(fracStr(favourable, total + 1));
  // With one favourable outcome this would be the answer itself.
  if (favourable > 1) slips.push_back(fracStr(1, total));
  slips.push_back("1/2");
  slips.push_back(fracStr(favourable, 2 * total));
  return slips;
}

}  // namespace quillo::math
