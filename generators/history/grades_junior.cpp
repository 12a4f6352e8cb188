// Generators of grades 7 to 9.
#include <string>
#include <utility>

#include "engine/text.h"
#include "generators/history/history_generators.h"
#include "generators/history/history_tables.h"

namespace quillo::history {

namespace {

// A one-character dynasty is as often written with 朝 (秦朝 for 秦), so both are right.
RawProblem dynastyQuestion(std::string question, const std::string& dynasty) {
  RawProblem problem{std::move(question), dynasty};
  if (toCodePoints(dynasty).size() == 1) problem.accepted.push_back(dynasty + "朝");
  return problem;
}

}  // namespace

RawProblem g7DynastyOrder(Random& random) {
  const DynastyPair& pair = pick(random, DYNASTIES7());
  if (coin(random)) {
    return dynastyQuestion(
        std::string("我国历史朝代顺序：") + pair.earlier + " 之后是哪个朝代（时期）", pair.later);
  }
  return dynastyQuestion(std::string("我国历史朝代顺序：") + pair.later + " 之前是哪个朝代（时期）",
                         pair.earlier);
}

}  // namespace quillo::history
