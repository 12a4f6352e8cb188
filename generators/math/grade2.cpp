// Grade 2: working within 100, the multiplication table, times and units.
#include <string>
#include <vector>

#include "generators/math/math_generators.h"
#include "generators/math/story_wordings.h"
#include "generators/shared/numeric.h"

namespace quillo::math {

namespace {}  // namespace

RawProblem g2AddSub100(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 10, 89);
    long long b = coin(random) ? randInt(random, 1, 9) : randInt(random, 10, 100 - a);
    return {str(a) + " + " + str(b), str(a + b)};
  }
  long long a = randInt(random, 20, 99);
  long long b = coin(random) ? randInt(random, 1, 9) : randInt(random, 10, a);
  return {str(a) + " - " + str(b), str(a - b)};
}

RawProblem g2Chain100(Random& random) {
  return chainProblem(random, {10, 40, 5, 30, 5, 100, 50, 99, 5, 5, 30, 60, 10, 40});
}

RawProblem g2TableMul(Random& random) {
  long long a = randInt(random, 1, 9);
  long long b = randInt(random, 1, 9);
  return {str(a) + " × " + str(b), str(a * b)};
}

RawProblem g2TableDiv(Random& random) {
  long long b = randInt(random, 2, 9);
  long long q = randInt(random, 2, 9);
  return {str(b * q) + " ÷ " + str(b), str(q)};
}

RawProblem g2MulAddSub(Random& random) {
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 2, 9);
  if (coin(random)) {
    long long c = randInt(random, 1, 20);
    return {str(a) + " × " + str(b) + " + " + str(c), str(a * b + c)};
  }
  long long c = randInt(random, 1, a * b - 1);
  return {str(a) + " × " + str(b) + " - " + str(c), str(a * b - c)};
}

RawProblem g2Times(Random& random) {
  if (coin(random)) {
    long long a = randInt(random, 2, 9);
    long long b = randInt(random, 2, 9);
    return {str(a) + " 的 " + str(b) + " 倍", str(a * b)};
  }
  long long b = randInt(random, 2, 9);
  long long k = randInt(random, 1, 9);
  return {str(b * k) + " 是 " + str(b) + " 的几倍", str(k)};
}

RawProblem g2Unit(Random& random) {
  enum class Conversion { metreToCm, cmToMetre, hourToMinute, minuteToHour };
  static const std::vector<Conversion> CONVERSIONS = {Conversion::metreToCm, Conversion::cmToMetre,
                                                      Conversion::hourToMinute,
                                                      Conversion::minuteToHour};
  long long a = randInt(random, 1, 9);
  switch (pick(random, CONVERSIONS)) {
    case Conversion::metreToCm:
      return {str(a) + " 米 化成 厘米", str(100 * a) + " 厘米"};
    case Conversion::cmToMetre:
      return {str(100 * a) + " 厘米 化成 米", str(a) + " 米"};
    case Conversion::hourToMinute:
      return {str(a) + " 时 化成 分", str(60 * a) + " 分"};
    case Conversion::minuteToHour:
      break;
  }
  return {str(60 * a) + " 分 化成 时", str(a) + " 时"};
}

RawProblem g2MulDivStory(Random& random) {
  enum class Form { mul, div, mulAdd };
  static const std::vector<Form> FORMS = {Form::mul, Form::div, Form::mulAdd};
  switch (pick(random, FORMS)) {
    case Form::mul: {
      long long a = randInt(random, 2, 9);
      long long b = randInt(random, 2, 9);
      const Story& story = pick(random, mulStoryWordings());
      return {fillWording(story.wording, {a, b}), inStoryUnit(story, str(a * b))};
    }
    case Form::div: {
      long long b = randInt(random, 2, 9);
      long long a = randInt(random, 2, 9);
      const Story& story = pick(random, divStoryWordings());
      return {fillWording(story.wording, {a * b, b}), inStoryUnit(story, str(a))};
    }
    case Form::mulAdd:
      break;
  }
  long long a = randInt(random, 2, 9);
  long long b = randInt(random, 2, 9);
  long long c = randInt(random, 1, 20);
  const Story& story = pick(random, mulAddStoryWordings());
  return {fillWording(story.wording, {a, b, c}), inStoryUnit(story, str(a * b + c))};
}

}  // namespace quillo::math
