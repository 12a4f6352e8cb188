// Generators of grades 10 to 12.
#include <string>
#include <utility>
#include <vector>

#include "generators/biology/biology_generators.h"
#include "generators/biology/biology_tables.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::biology {

// Offspring that are all dominant are written 1 : 0 so that every option is a
// ratio; the textbook's words for it are right too. The wrong answers are the
// other outcomes a monohybrid cross is known for, the genotype ratio among them.
RawProblem g11Cross(Random& random) {
  const Cross& cross = pick(random, CROSSES());
  const Organism& organism = pick(random, ORGANISMS());
  RawProblem problem{std::string(organism.name) + "的一对相对性状由等位基因控制，基因型 " +
                         cross.first + " 与 " + cross.second + " 的个体杂交，后代显性 : 隐性的比例",
                     cross.ratio};
  if (problem.answer == "1 : 0") problem.accepted.push_back("全为显性");
  return withSlips(std::move(problem), {"3 : 1", "1 : 1", "1 : 2 : 1", "1 : 0"});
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
    // The division left out, the animals caught counted once each, the
    // proportion turned over where it comes out whole; never a count the
    // question gives, which would read as copied from it.
    std::vector<long long> counts = {marked * recaptured, marked + recaptured - markedAgain};
    if (marked * markedAgain % recaptured == 0) counts.push_back(marked * markedAgain / recaptured);
    counts.push_back(marked + recaptured);
    std::vector<std::string> slips;
    for (long long count : counts) {
      if (count != marked && count != recaptured && count != markedAgain) {
        slips.push_back(str(count) + " 只");
      }
    }
    return withSlips(std::move(problem), slips);
  }
}

}  // namespace quillo::biology
