// Grade 1: addition and subtraction within 20, comparisons and simple stories.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/slips.h"
#include "generators/math/story_wordings.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

std::string relation(long long left, long long right) {
  if (left > right) return ">";
  if (left < right) return "<";
  return "=";
}

// A comparison's wrong signs are the two others.
RawProblem withOtherSigns(RawProblem problem) {
  return withMathSlips(std::move(problem), {">", "<", "="});
}

// Within ten a pupil counts on one too many, takes the wrong operation or
// gives the number that makes ten with the answer.
RawProblem smallSum(long long a, long long b) {
  return withNumberSlips({str(a) + " + " + str(b), str(a + b)},
                         {a + b + 1, std::abs(a - b), 10 - (a + b), a + b - 1});
}

// Wrong answers are one too many, the sum, and either number of the question repeated: 7 - 3 = 4
// offers 5, 10, 3 and 7.
RawProblem smallDifference(long long a, long long b) {
  return withNumberSlips({str(a) + " - " + str(b), str(a - b)}, {a - b + 1, a + b, b, a});
}

RawProblem sumOf(long long a, long long b) {
  return withNumberSlips({str(a) + " + " + str(b), str(a + b)}, additionSlips(a, b));
}

RawProblem differenceOf(long long a, long long b) {
  return withNumberSlips({str(a) + " - " + str(b), str(a - b)}, subtractionSlips(a, b));
}

}  // namespace

RawProblem g1AddSub10(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 9);
    // The second number is bounded by what is left to ten, so the sum never passes 10; a first
    // number of 9 leaves only 1.
    long long b = randInt(random, 1, 10 - a);
    return smallSum(a, b);
  }
  long long a = randInt(random, 2, 10);
  // Taking away the whole number is allowed, so the answer may be 0 but never negative.
  long long b = randInt(random, 1, a);
  return smallDifference(a, b);
}

RawProblem g1CarryAdd(Random& random) {
  long long a = randInt(random, 3, 9);
  // Starting at 11 - a makes the sum at least 11, so a carry is needed every time: 3 can only meet
  // 8 or 9.
  long long b = randInt(random, 11 - a, 9);
  // The ten of the carry forgotten, or one counted too many or too few.
  return withNumberSlips({str(a) + " + " + str(b), str(a + b)},
                         {a + b - 10, a + b + 1, std::abs(a - b), a + b - 1});
}

RawProblem g1BorrowSub(Random& random) {
  // The first number ends at 18 because 19 would need a second number of at least 10, above the
  // upper bound of 9. With 18 only 9 is left, giving 9.
  long long a = randInt(random, 11, 18);
  // b is larger than the units digit of a, and a − b stays a single digit.
  long long b = randInt(random, std::max(2LL, a - 9), 9);
  return differenceOf(a, b);
}

RawProblem g1NoCarry20(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 10, 18);
    // The units may add up to 9 at most, so nothing is carried: 14 takes 1 to 5. A first number of
    // 19 would leave an empty range, hence the limit of 18 above.
    long long b = randInt(random, 1, 9 - a % 10);
    return sumOf(a, b);
  }
  long long a = randInt(random, 11, 19);
  // Six times in ten no more than the units digit is taken away, so nothing is borrowed; otherwise
  // exactly ten goes, as in 17 - 10 = 7. The first number starts at 11 so that its units digit is
  // at least 1.
  long long b = random.next() < 0.6 ? randInt(random, 1, a % 10) : 10;
  return differenceOf(a, b);
}

// Shared by grades 1 and 2, which differ only in the ranges they pass. Each number is drawn from
// what the earlier ones leave, so the caller's ranges must leave room: the two largest first
// addends plus addCMin may not pass addTotal, and subBGap must be at least 1 or the third number
// of a subtraction could have no value to take.
RawProblem chainProblem(Random& random, const ChainRanges& ranges) {
  enum class Form { add2, sub2, mix };
  static const std::vector<Form> FORMS = {Form::add2, Form::sub2, Form::mix};
  switch (pick(random, FORMS)) {
    case Form::add2: {
      long long a = randInt(random, ranges.addAMin, ranges.addAMax);
      long long b = randInt(random, ranges.addBMin, ranges.addBMax);
      // The last addend takes up only what is left below the total: with a total of 20 and 9 + 9
      // already drawn, it can be at most 2.
      long long c = randInt(random, ranges.addCMin, ranges.addTotal - a - b);
      long long sum = a + b + c;
      return withNumberSlips({str(a) + " + " + str(b) + " + " + str(c), str(sum)},
                             {a + b - c, sumWithoutCarry(a + b, c), sum - 10, sum + 10, sum + 1});
    }
    case Form::sub2: {
      long long a = randInt(random, ranges.subAMin, ranges.subAMax);
      // The gap keeps something back from the first subtraction, so the second one can take at
      // least 1 and still not go below zero.
      long long b = randInt(random, ranges.subBMin, a - ranges.subBGap);
      long long c = randInt(random, 1, a - b);
      long long difference = a - b - c;
      // a − (b − c): the second sign changed with the first.
      return withNumberSlips(
          {str(a) + " - " + str(b) + " - " + str(c), str(difference)},
          {a - b + c, differenceSmallerFromLarger(a - b, c), difference + 10, a - c});
    }
    // This form is handled after the switch, so every path through the function ends in a return.
    case Form::mix:
      break;
  }
  long long a = randInt(random, ranges.mixAMin, ranges.mixAMax);
  long long b = randInt(random, ranges.mixBMin, ranges.mixBMax);
  // The subtraction may use up the whole sum but no more. For 8 + 5 - 6 = 7, the wrong answers
  // include 19 for adding throughout and 9 for exchanging the two signs.
  long long c = randInt(random, 1, a + b);
  long long result = a + b - c;
  return withNumberSlips({str(a) + " + " + str(b) + " - " + str(c), str(result)},
                         {a + b + c, a - b - c, sumWithoutCarry(a, b) - c, result + 10, a - b + c});
}

RawProblem g1Chain(Random& random) {
  return chainProblem(random, {1, 9, 1, 9, 1, 20, 5, 20, 1, 1, 1, 10, 1, 10});
}

RawProblem g1Compare(Random& random) {
  enum class Form { num, calc };
  // Comparing two bare numbers comes one time in three.
  static const std::vector<Form> FORMS = {Form::num, Form::calc, Form::calc};
  if (pick(random, FORMS) == Form::num) {
    long long a = randInt(random, 1, 20);
    long long b = randInt(random, 1, 20);
    return withOtherSigns({str(a) + " ○ " + str(b), relation(a, b)});
  }
  static const std::vector<std::string> RELATIONS = {">", "<", "="};
  long long a = randInt(random, 1, 9);
  long long b = randInt(random, 1, 9);
  // The sign is chosen before the third number, which is then drawn to fit it; free draws would
  // seldom give "=". For 4 + 5 the right side is 1 to 8 for ">", 10 to 19 for "<" and 9 for "=".
  const std::string wanted = pick(random, RELATIONS);
  long long c = a + b;
  if (wanted == ">") c = randInt(random, 1, a + b - 1);
  if (wanted == "<") c = randInt(random, a + b + 1, a + b + 10);
  return withOtherSigns({str(a) + " + " + str(b) + " ○ " + str(c), relation(a + b, c)});
}

RawProblem g1AddSubStory(Random& random) {
  long long a = randInt(random, 3, 15);
  if (coin(random)) {
    // The sum stays within 20: a first number of 15 allows at most 5, while up to 11 the limit is
    // 9.
    long long b = randInt(random, 1, std::min(9LL, 20 - a));
    const Story& story = pick(random, addStoryWordings());
    return withMathSlips({fillWording(story.wording, {a, b}), inStoryUnit(story, str(a + b))},
                         slipTexts({a - b, a + b - 10, a + b + 1, a},
                                   [&story](long long v) { return inStoryUnit(story, str(v)); }));
  }
  // At least 2 must remain, so even the wrong answer that is one too small stays positive. This is
  // why the first number starts at 3.
  long long b = randInt(random, 1, a - 2);
  const Story& story = pick(random, subStoryWordings());
  // Adding where the story takes away, or counting back one too few.
  return withMathSlips(
      {fillWording(story.wording, {a, b}), inStoryUnit(story, str(a - b))},
      slipTexts({a + b, a - b + 1, differenceSmallerFromLarger(a, b), a, a - b - 1},
                [&story](long long v) { return inStoryUnit(story, str(v)); }));
}

}  // namespace quillo::math
