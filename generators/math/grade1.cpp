// Grade 1: addition and subtraction within 20, comparisons and simple stories.
#include <algorithm>
#include <string>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/story_wordings.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {

std::string relation(long long left, long long right) {
  if (left > right) return ">";
  if (left < right) return "<";
  return "=";
}

}  // namespace

RawProblem g1AddSub10(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 1, 9);
    long long b = randInt(random, 1, 10 - a);
    return {str(a) + " + " + str(b), str(a + b)};
  }
  long long a = randInt(random, 2, 10);
  long long b = randInt(random, 1, a);
  return {str(a) + " - " + str(b), str(a - b)};
}

RawProblem g1CarryAdd(Random& random) {
  long long a = randInt(random, 3, 9);
  long long b = randInt(random, 11 - a, 9);
  return {str(a) + " + " + str(b), str(a + b)};
}

RawProblem g1BorrowSub(Random& random) {
  long long a = randInt(random, 11, 18);
  // b is larger than the units digit of a, and a − b stays a single digit.
  long long b = randInt(random, std::max(2LL, a - 9), 9);
  return {str(a) + " - " + str(b), str(a - b)};
}

RawProblem g1NoCarry20(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 10, 18);
    long long b = randInt(random, 1, 9 - a % 10);
    return {str(a) + " + " + str(b), str(a + b)};
  }
  long long a = randInt(random, 11, 19);
  long long b = random.next() < 0.6 ? randInt(random, 1, a % 10) : 10;
  return {str(a) + " - " + str(b), str(a - b)};
}

RawProblem chainProblem(Random& random, const ChainRanges& ranges) {
  enum class Form { add2, sub2, mix };
  static const std::vector<Form> FORMS = {Form::add2, Form::sub2, Form::mix};
  switch (pick(random, FORMS)) {
    case Form::add2: {
      long long a = randInt(random, ranges.addAMin, ranges.addAMax);
      long long b = randInt(random, ranges.addBMin, ranges.addBMax);
      long long c = randInt(random, ranges.addCMin, ranges.addTotal - a - b);
      return {str(a) + " + " + str(b) + " + " + str(c), str(a + b + c)};
    }
    case Form::sub2: {
      long long a = randInt(random, ranges.subAMin, ranges.subAMax);
      long long b = randInt(random, ranges.subBMin, a - ranges.subBGap);
      long long c = randInt(random, 1, a - b);
      return {str(a) + " - " + str(b) + " - " + str(c), str(a - b - c)};
    }
    case Form::mix:
      break;
  }
  long long a = randInt(random, ranges.mixAMin, ranges.mixAMax);
  long long b = randInt(random, ranges.mixBMin, ranges.mixBMax);
  long long c = randInt(random, 1, a + b);
  return {str(a) + " + " + str(b) + " - " + str(c), str(a + b - c)};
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
    return {str(a) + " ○ " + str(b), relation(a, b)};
  }
  static const std::vector<std::string> RELATIONS = {">", "<", "="};
  long long a = randInt(random, 1, 9);
  long long b = randInt(random, 1, 9);
  const std::string wanted = pick(random, RELATIONS);
  long long c = a + b;
  if (wanted == ">") c = randInt(random, 1, a + b - 1);
  if (wanted == "<") c = randInt(random, a + b + 1, a + b + 10);
  return {str(a) + " + " + str(b) + " ○ " + str(c), relation(a + b, c)};
}

RawProblem g1AddSubStory(Random& random) {
  long long a = randInt(random, 3, 15);
  if (coin(random)) {
    long long b = randInt(random, 1, std::min(9LL, 20 - a));
    const Story& story = pick(random, addStoryWordings());
    return {fillWording(story.wording, {a, b}), inStoryUnit(story, str(a + b))};
  }
  long long b = randInt(random, 1, a - 2);
  const Story& story = pick(random, subStoryWordings());
  return {fillWording(story.wording, {a, b}), inStoryUnit(story, str(a - b))};
}

}  // namespace quillo::math
