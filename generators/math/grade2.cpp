// Grade 2: working within 100, the multiplication table, times and units.
#include <string>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/slips.h"
#include "generators/math/story_wordings.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

RawProblem g2AddSub100(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 10, 89);
    // The second addend has one digit or two. Because the first ends at 89, the two-digit range
    // always holds at least 10 and 11, and the sum reaches 100 at most.
    long long b = coin(random) ? randInt(random, 1, 9) : randInt(random, 10, 100 - a);
    return withNumberSlips({str(a) + " + " + str(b), str(a + b)}, additionSlips(a, b));
  }
  long long a = randInt(random, 20, 99);
  // A first number of at least 20 leaves room for either width, and the difference may be 0 but
  // not less.
  long long b = coin(random) ? randInt(random, 1, 9) : randInt(random, 10, a);
  return withNumberSlips({str(a) + " - " + str(b), str(a - b)}, subtractionSlips(a, b));
}

RawProblem g2Chain100(Random& random) {
  // The ranges are given by position, so they must follow the member order of ChainRanges; a
  // swapped pair would still compile.
  return chainProblem(random, {10, 40, 5, 30, 5, 100, 50, 99, 5, 5, 30, 60, 10, 40});
}

// For 6 × 7 = 42 the wrong answers are 48, 13, 49 and 36.
RawProblem g2TableMul(Random& random) {
  long long a = randInt(random, 1, 9);
  long long b = randInt(random, 1, 9);
  // The neighbouring line of the table, the sum, or the other neighbour.
  return withNumberSlips({str(a) + " × " + str(b), str(a * b)},
                         {a * (b + 1), a + b, (a + 1) * b, a * (b - 1)});
}

RawProblem g2TableDiv(Random& random) {
  long long b = randInt(random, 2, 9);
  // The quotient is drawn and the dividend built from it, so the division always comes out even.
  // For 42 ÷ 6 = 7 the wrong answers are 6, 8, 36 for subtracting the divisor, and 6 again for one
  // too few.
  long long q = randInt(random, 2, 9);
  // The table line names both factors; a pupil may write the divisor back.
  return withNumberSlips({str(b * q) + " ÷ " + str(b), str(q)}, {b, q + 1, b * q - b, q - 1});
}

// The wrong answers cover the order of operations, the opposite sign and a slip of ten: 4 × 6 + 5
// = 29 offers 44 for adding first, 19, 15 for adding all three, and 39.
RawProblem g2MulAddSub(Random& random) {
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 2, 9);
  if (coin(random)) {
    long long c = randInt(random, 1, 20);
    return withNumberSlips({str(a) + " × " + str(b) + " + " + str(c), str(a * b + c)},
                           {a * (b + c), a * b - c, a + b + c, a * b + c + 10});
  }
  // At most one less than the product is taken away, so the answer is at least 1. The slip that
  // subtracts first can still be negative: 3 × 4 - 5 gives 3 × (4 - 5) = -3.
  long long c = randInt(random, 1, a * b - 1);
  return withNumberSlips(
      {str(a) + " × " + str(b) + " - " + str(c), str(a * b - c)},
      {a * (b - c), a * b + c, differenceSmallerFromLarger(a * b, c), a * b, a * b - c + 10});
}

// Asks either for the multiple of a number or for how many times one number holds another; the
// first answer is a product, the second a quotient.
RawProblem g2Times(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 2, 9);
    long long b = randInt(random, 2, 9);
    return withNumberSlips({str(a) + " 的 " + str(b) + " 倍", str(a * b)},
                           {a + b, a * (b + 1), a * (b - 1), b});
  }
  long long b = randInt(random, 2, 9);
  // The larger number is built as b × k, so the answer is whole; k = 1 compares a number with
  // itself. For 15 and 5 the answer is 3, against 10 for subtracting, 75 for multiplying, 4 and 5.
  long long k = randInt(random, 1, 9);
  return withNumberSlips({str(b * k) + " 是 " + str(b) + " 的几倍", str(k)},
                         {b * k - b, b * k * b, k + 1, b});
}

RawProblem g2Unit(Random& random) {
  enum class Conversion { metreToCm, cmToMetre, hourToMinute, minuteToHour };
  static const std::vector<Conversion> CONVERSIONS = {Conversion::metreToCm, Conversion::cmToMetre,
                                                      Conversion::hourToMinute,
                                                      Conversion::minuteToHour};
  // This is the amount in the larger unit in both directions. Questions that start from the
  // smaller unit multiply it up first, so their answers are whole numbers too.
  long long a = randInt(random, 1, 9);
  switch (pick(random, CONVERSIONS)) {
    case Conversion::metreToCm:
      return withMathSlips({str(a) + " 米 化成 厘米", str(100 * a) + " 厘米"},
                           withUnit("厘米", {10 * a, 1000 * a, a}));
    // The wrong answers shift the decimal point or leave the number unconverted: 300 厘米 is 3 米,
    // against 30, 300 and 3000.
    case Conversion::cmToMetre:
      return withMathSlips({str(100 * a) + " 厘米 化成 米", str(a) + " 米"},
                           withUnit("米", {10 * a, 100 * a, 1000 * a}));
    case Conversion::hourToMinute:
      // An hour taken as a hundred minutes, as if it were a decimal.
      return withMathSlips({str(a) + " 时 化成 分", str(60 * a) + " 分"},
                           withUnit("分", {100 * a, 6 * a, a + 60}));
    case Conversion::minuteToHour:
      break;
  }
  // With 180 分 the answer is 3 时, and the wrong ones are 18, the unconverted 180 and 1800.
  return withMathSlips({str(60 * a) + " 分 化成 时", str(a) + " 时"},
                       withUnit("时", {6 * a, 60 * a, 600 * a}));
}

RawProblem g2MulDivStory(Random& random) {
  enum class Form { mul, div, mulAdd };
  static const std::vector<Form> FORMS = {Form::mul, Form::div, Form::mulAdd};
  switch (pick(random, FORMS)) {
    case Form::mul: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      const Story& story = pick(random, mulStoryWordings());
      return withMathSlips({fillWording(story.wording, {a, b}), inStoryUnit(story, str(a * b))},
                           inUnit(story, {a + b, a * (b + 1), a * (b - 1)}));
    }
    case Form::div: {
      long long b = randInt(random, 2, 9);
      // Here a is the answer and b the divisor. The story receives the product first and the
      // divisor second, so wordings must use them in that order: 24 shared by 4 gives 6, against
      // 20, 4, 7 and 96.
      long long a = randInt(random, 2, 9);
      const Story& story = pick(random, divStoryWordings());
      return withMathSlips({fillWording(story.wording, {a * b, b}), inStoryUnit(story, str(a))},
                           inUnit(story, {a * b - b, b, a + 1, a * b * b}));
    }
    case Form::mulAdd:
      break;
  }
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 2, 9);
  // The values go to the wording as the two factors, then the added part. For 3 × 5 + 4 = 19 the
  // wrong answers are 15, 27 and 12.
  long long c = randInt(random, 1, 20);
  const Story& story = pick(random, mulAddStoryWordings());
  // The added part left out, the order of operations, or all three added.
  return withMathSlips({fillWording(story.wording, {a, b, c}), inStoryUnit(story, str(a * b + c))},
                       inUnit(story, {a * b, a * (b + c), a + b + c}));
}

}  // namespace quillo::math
