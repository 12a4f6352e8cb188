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

RawProblem poemBlank(std::span<const Couplet> table, const std::string& tag, Random& random) {
  const auto& row = pick(random, table);
  return blankPoem(row.first, row.second, tag, random);
}

RawProblem glossOf(const WordGloss& row, const std::string& kind) {
  return {"解释文言" + kind + "：“" + row.word + "”在" + row.quote + "中的意思", row.meaning};
}

RawProblem authorOf(const TitleAuthor& row) {
  return {std::string(row.title) + "的作者是谁", row.author};
}

RawProblem cultureOf(const CultureFact& row) {
  return {std::string("文化常识：") + row.statement + "（ ）",
          row.answer,
          {},
          false,
          std::string("culture:") + row.kind};
}

// One uniform draw over the rows of two idiom-meaning tables, in that order.
RawProblem idiomFromEither(std::span<const IdiomMeaning> head, std::span<const IdiomMeaning> tail,
                           Random& random) {
  auto index = static_cast<std::size_t>(
      randInt(random, 0, static_cast<long long>(head.size() + tail.size()) - 1));
  return idiomFromMeaning(index < head.size() ? head[index] : tail[index - head.size()]);
}

}  // namespace

RawProblem g7Poem(Random& random) {
  return poemBlank(POEMS7(), "诗句", random);
}

RawProblem g7Pos(Random& random) {
  const auto& row = pick(random, POS7());
  return {std::string("判断词性（名词/动词/形容词）：") + row.word, row.pos};
}

RawProblem g7Wenyan(Random& random) {
  return glossOf(pick(random, WENYAN7()), "词义");
}

RawProblem g7IdiomMean(Random& random) {
  return idiomFromEither(IDIOM_MEAN5(), IDIOM_MEAN7(), random);
}

RawProblem g8Poem(Random& random) {
  return poemBlank(POEMS8B(), "诗文句子", random);
}

RawProblem g8Lit(Random& random) {
  return authorOf(pick(random, LIT8()));
}

// A correction can be worded many ways; the kind of fault is one answer.
RawProblem g8Bingju(Random& random) {
  const auto& row = pick(random, BINGJU8());
  return {"指出病句的毛病（" + offeredAnswers(row.options, false, random) + "）：" + row.sentence,
          row.fault};
}

RawProblem g9Poem(Random& random) {
  return poemBlank(POEMS9(), "诗句", random);
}

RawProblem g9Xuci(Random& random) {
  const auto& row = pick(random, XUCI9());
  return {std::string("解释文言虚词：“") + row.word + "”在" + row.quote + "中的意义和用法（" +
              offeredAnswers(row.options, true, random) + "）",
          row.meaning};
}

RawProblem g9Lit(Random& random) {
  return authorOf(pick(random, LIT9()));
}

RawProblem g10Wenyan(Random& random) {
  return glossOf(pick(random, WENYAN10()), "实词");
}

RawProblem g10Poem(Random& random) {
  return poemBlank(POEMS10(), "名句", random);
}

RawProblem g10IdiomPerson(Random& random) {
  const auto& row = pick(random, IDIOM_PERSON6());
  return {std::string("成语典故的主人公是谁：") + row.idiom, row.person};
}

RawProblem g10Culture(Random& random) {
  return cultureOf(pick(random, CULTURE10()));
}

// The borrowed character is named; the pupil writes the character it stands for.
RawProblem g11Tongjia(Random& random) {
  const auto& row = pick(random, TONGJIA11());
  return {std::string("通假字：“") + row.sentence + "”中的“" + row.borrowed + "”通“（ ）”",
          row.standard};
}

RawProblem g11Idiom(Random& random) {
  return idiomFromMeaning(pick(random, IDIOM11()));
}

RawProblem g11Poem(Random& random) {
  return poemBlank(POEMS11(), "名句", random);
}

RawProblem g12Poem(Random& random) {
  return poemBlank(POEMS12(), "名句", random);
}

RawProblem g12Wenyan(Random& random) {
  return glossOf(pick(random, WENYAN10()), "实词");
}

RawProblem g12Culture(Random& random) {
  return cultureOf(pick(random, CULTURE10()));
}

RawProblem g12Idiom(Random& random) {
  return idiomFromEither(IDIOM11(), IDIOM_MEAN5(), random);
}

}  // namespace quillo::chinese
