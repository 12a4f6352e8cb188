// Generators of grades 7 to 9.
#include <string>

#include "generators/history/history_generators.h"
#include "generators/history/history_tables.h"

namespace quillo::history {

RawProblem g7DynastyOrder(Random& random) {
  const DynastyPair& pair = pick(random, DYNASTIES7());
  if (coin(random)) {
    return {std::string("我国历史朝代顺序：") + pair.earlier + " 之后是哪个朝代（时期）",
            pair.later};
  }
  return {std::string("我国历史朝代顺序：") + pair.later + " 之前是哪个朝代（时期）", pair.earlier};
}

}  // namespace quillo::history
