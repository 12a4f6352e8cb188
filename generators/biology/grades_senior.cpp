// Generators of grades 10 to 12.
#include <string>

#include "generators/biology/biology_generators.h"
#include "generators/biology/biology_tables.h"
#include "generators/shared/numeric.h"

namespace quillo::biology {

RawProblem g11Cross(Random& random) {
  const Cross& cross = pick(random, CROSSES());
  const Organism& organism = pick(random, ORGANISMS());
  return {std::string(organism.name) + "的一对相对性状由等位基因控制，基因型 " + cross.first +
              " 与 " + cross.second + " 的个体杂交，后代显性 : 隐性的比例",
          cross.ratio};
}

// Half the draws ask a fixed item; the others estimate a population by mark and
// recapture, N = M·n ÷ m, drawn again from the start until N is whole.
RawProblem g12Evolution(Random& random) {
  static const Generator facts = factsOf(FACTS(), "evolution");
  while (true) {
    if (coin(random)) return facts(random);
    long long marked = pick(random, {30LL, 40LL, 50LL, 60LL});
    long long recaptured = pick(random, {20LL, 30LL, 40LL});
    long long markedAgain = pick(random, {4LL, 5LL, 6LL, 8LL});
    if (marked * recaptured % markedAgain != 0) continue;
    RawProblem problem{"标志重捕法调查种群数量：首次捕获并标记 " + str(marked) + " 只，重捕 " +
                           str(recaptured) + " 只中带标记 " + str(markedAgain) +
                           " 只，估算该种群数量",
                       str(marked * recaptured / markedAgain) + " 只"};
    problem.answerKind = "quantity";
    return problem;
  }
}

}  // namespace quillo::biology
