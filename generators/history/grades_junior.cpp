// Generators of grades 7 to 9.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "generators/history/history_generators.h"
#include "generators/history/history_tables.h"
#include "generators/shared/slips.h"

namespace quillo::history {

namespace {

// A one-character dynasty is as often written with 朝 (秦朝 for 秦), so both are right.
RawProblem dynastyQuestion(std::string question, const std::string& dynasty) {
  RawProblem problem{std::move(question), dynasty};
  if (toCodePoints(dynasty).size() == 1) problem.accepted.push_back(dynasty + "朝");
  return problem;
}

}  // namespace

// The wrong answers are the dynasties a pupil slides to on the line: the one
// on the other side of the named dynasty, then the ones a step or two further
// on, the far side where the line ends.
RawProblem g7DynastyOrder(Random& random) {
  const DynastyPair& pair = pick(random, DYNASTIES7());
  bool askLater = coin(random);
  const char* named = askLater ? pair.earlier : pair.later;
  const char* asked = askLater ? pair.later : pair.earlier;
  RawProblem problem = dynastyQuestion(std::string("我国历史朝代顺序：") + named +
                                           (askLater ? " 之后" : " 之前") + "是哪个朝代（时期）",
                                       asked);
  problem.fact = std::string("朝代顺序：") + pair.earlier + "—" + pair.later;
  std::span<const Dynasty> line = DYNASTY_LINE();
  auto at = [&](const char* name) {
    return static_cast<long>(
        std::find_if(line.begin(), line.end(),
                     [&](const Dynasty& d) { return std::string_view(d.name) == name; }) -
        line.begin());
  };
  long step = askLater ? 1 : -1;
  long namedAt = at(named);
  long askedAt = at(asked);
  std::vector<std::string> candidates;
  for (long index : {namedAt - step, askedAt + step, askedAt + 2 * step, namedAt - 2 * step,
                     namedAt - 3 * step}) {
    if (index >= 0 && index < static_cast<long>(line.size()))
      candidates.emplace_back(line[index].name);
  }
  return withSlips(std::move(problem), candidates);
}

}  // namespace quillo::history
