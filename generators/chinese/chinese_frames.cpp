#include "generators/chinese/chinese_frames.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace quillo::chinese {

RawProblem blankIdiom(const std::string& idiom, Random& random) {
  std::u32string characters = toCodePoints(idiom);
  auto blank = static_cast<std::size_t>(randInt(random, 0, 3));
  std::string question = "补全成语：";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    question += i == blank ? "（ ）" : toUtf8(characters.substr(i, 1));
  }
  return {question, toUtf8(characters.substr(blank, 1))};
}

RawProblem blankPoem(const std::string& first, const std::string& second, const std::string& tag,
                     Random& random) {
  const std::string blank = "______";
  if (coin(random)) return {"补全" + tag + "：" + first + "，" + blank, second};
  return {"补全" + tag + "：" + blank + "，" + second, first};
}

std::string offeredAnswers(std::span<const char* const> options, bool shuffled, Random& random) {
  std::vector<std::string> order(options.begin(), options.end());
  if (shuffled) order = shuffle(random, order);
  std::string joined;
  for (const auto& option : order) joined += (joined.empty() ? "" : "/") + option;
  return joined;
}

RawProblem idiomFromMeaning(const IdiomMeaning& row) {
  return {std::string("根据意思写成语：") + row.meaning, row.idiom};
}

RawProblem author(Random& random, std::span<const TitleAuthor> rows) {
  const auto& row = pick(random, rows);
  return {std::string(row.title) + "的作者是谁", row.author};
}

RawProblem idiomMeaning(Random& random, std::span<const IdiomMeaning> rows) {
  return idiomFromMeaning(pick(random, rows));
}

RawProblem idiomPerson(Random& random, std::span<const IdiomPerson> rows) {
  const auto& row = pick(random, rows);
  return {std::string("成语典故的主人公是谁：") + row.idiom, row.person};
}

Generator poemsOf(std::span<const Couplet> table, std::string tag) {
  return [table, tag = std::move(tag)](Random& random) {
    const auto& row = pick(random, table);
    return blankPoem(row.first, row.second, tag, random);
  };
}

Generator glossesOf(std::span<const WordGloss> table, std::string kind) {
  return [table, kind = std::move(kind)](Random& random) {
    const auto& row = pick(random, table);
    return RawProblem{"解释文言" + kind + "：“" + row.word + "”在" + row.quote + "中的意思",
                      row.meaning,
                      {row.accepted.begin(), row.accepted.end()}};
  };
}

}  // namespace quillo::chinese
