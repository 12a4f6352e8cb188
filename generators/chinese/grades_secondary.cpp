// Generators of grades 7 to 12: recitation, classical Chinese, literature,
// sentence faults and cultural knowledge.
#include <cstddef>
#include <span>
#include <string>

#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

namespace {

// One uniform draw over the rows of two idiom-meaning tables, in that order.
RawProblem idiomFromEither(std::span<const IdiomMeaning> head, std::span<const IdiomMeaning> tail,
                           Random& random) {
  auto index = static_cast<std::size_t>(
      randInt(random, 0, static_cast<long long>(head.size() + tail.size()) - 1));
  return idiomFromMeaning(index < head.size() ? head[index] : tail[index - head.size()]);
}

}  // namespace

RawProblem gCulture(Random& random) {
  static const Generator facts = factsOf(CULTURE10(), "culture");
  RawProblem problem = facts(random);
  problem.question = "文化常识：" + problem.question + "（ ）";
  return problem;
}

RawProblem g7Pos(Random& random) {
  static constexpr const char* classes[] = {"名词", "动词", "形容词"};
  const auto& row = pick(random, POS7());
  RawProblem problem{std::string("判断词性（名词/动词/形容词）：") + row.word, row.pos};
  problem.slips = otherNamed(classes, row.pos, random);
  return problem;
}

RawProblem g7IdiomMean(Random& random) {
  return idiomFromEither(IDIOM_MEAN5(), IDIOM_MEAN7(), random);
}

// A correction can be worded many ways; the kind of fault is one answer.
RawProblem g8Bingju(Random& random) {
  const auto& row = pick(random, BINGJU8());
  RawProblem problem{
      "指出病句的毛病（" + offeredAnswers(row.options, false, random) + "）：" + row.sentence,
      row.fault};
  problem.slips = otherNamed(row.options, row.fault, random);
  return problem;
}

RawProblem g9Xuci(Random& random) {
  const auto& row = pick(random, XUCI9());
  RawProblem problem{std::string("解释文言虚词：“") + row.word + "”在" + row.quote +
                         "中的意义和用法（" + offeredAnswers(row.options, true, random) + "）",
                     row.meaning,
                     {row.accepted.begin(), row.accepted.end()}};
  problem.slips = otherNamed(row.options, row.meaning, random);
  return problem;
}

// The borrowed character is named; the pupil writes the character it stands for.
RawProblem g11Tongjia(Random& random) {
  const auto& row = pick(random, TONGJIA11());
  return {std::string("通假字：“") + row.sentence + "”中的“" + row.borrowed + "”通“（ ）”",
          row.standard};
}

RawProblem g12Idiom(Random& random) {
  return idiomFromEither(IDIOM11(), IDIOM_MEAN5(), random);
}

}  // namespace quillo::chinese
