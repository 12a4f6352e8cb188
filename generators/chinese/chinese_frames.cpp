#include "generators/chinese/chinese_frames.h"

#include <cstddef>
#include <string>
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

}  // namespace quillo::chinese
