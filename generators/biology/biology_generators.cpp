/*
 * Turns the biology fact table and a few small calculations into problems, one per call. Most
 * generators only hand a kind to factOf, which draws a row of that kind; the microscope and
 * evolution ones toss a coin between a fact and a computed answer, and the cross takes its ratio
 * from a table row. They share the caller's random source, so reordering draws changes what a
 * given seed yields.
 */
#include "generators/biology/biology_generators.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generators/biology/biology_tables.h"
#include "generators/shared/answer_shape.h"
#include "generators/shared/numeric.h"

namespace quillo::biology {

namespace {

// The kind needs at least one row in FACTS(), because the lookup below is dereferenced without a
// test for a miss.
RawProblem factOf(Random& random, std::string_view kind) {
  // Grouped on the first call and kept for the run; the map holds pointers, so the table rows must
  // outlive it.
  static const auto byKind = [] {
    std::map<std::string, std::vector<const Fact*>, std::less<>> kinds;
    for (const auto& fact : FACTS()) kinds[fact.kind].push_back(&fact);
    return kinds;
  }();
  const Fact* fact = pick(random, byKind.find(kind)->second);
  // A row with an empty sort hands "fact" to factKind instead.
  return {fact->question,
          fact->answer,
          {},
          false,
          factKind(kind, fact->answer, *fact->sort != '\0' ? fact->sort : "fact")};
}

}  // namespace

// Both powers are drawn before the coin, so a fact uses up those draws too; 10 and 40 give "400
// 倍".
RawProblem g7Microscope(Random& random) {
  long long eyepiece = pick(random, {5LL, 10LL, 15LL});
  long long objective = pick(random, {10LL, 40LL, 45LL});
  if (coin(random)) {
    return {"目镜 " + str(eyepiece) + "×、物镜 " + str(objective) + "×，显微镜的放大倍数",
            str(eyepiece * objective) + " 倍"};
  }
  return factOf(random, "microscope");
}

RawProblem g7Cell(Random& random) {
  return factOf(random, "cell");
}

RawProblem g7Level(Random& random) {
  return factOf(random, "level");
}

RawProblem g8Body(Random& random) {
  return factOf(random, "body");
}

RawProblem g8Nerve(Random& random) {
  return factOf(random, "nerve");
}

RawProblem g9Genetics(Random& random) {
  return factOf(random, "gene");
}

RawProblem g9Eco(Random& random) {
  return factOf(random, "eco");
}

RawProblem g10Metab(Random& random) {
  return factOf(random, "metab");
}

RawProblem g10Enzyme(Random& random) {
  return factOf(random, "enzyme");
}

RawProblem g11Laws(Random& random) {
  return factOf(random, "laws");
}

RawProblem g11Homeostasis(Random& random) {
  return factOf(random, "home");
}

RawProblem g11Cross(Random& random) {
  const Cross& cross = pick(random, CROSSES());
  const Organism& organism = pick(random, ORGANISMS());
  return {std::string(organism.name) + "的一对相对性状由等位基因控制，基因型 " + cross.first +
              " 与 " + cross.second + " 的个体杂交，后代显性 : 隐性的比例",
          cross.ratio};
}

RawProblem g12Eng(Random& random) {
  return factOf(random, "eng");
}

// Half the draws ask a fixed item; the others estimate a population by mark and
// recapture, N = M·n ÷ m, drawn again from the start until N is whole.
RawProblem g12Evolution(Random& random) {
  while (true) {
    if (coin(random)) return factOf(random, "evolution");
    long long marked = pick(random, {30LL, 40LL, 50LL, 60LL});
    long long recaptured = pick(random, {20LL, 30LL, 40LL});
    long long markedAgain = pick(random, {4LL, 5LL, 6LL, 8LL});
    // A rejected triple returns to the coin as well, so a fact may follow: 50·20 = 1000 fails with
    // 6 but gives 125 with 8.
    if (marked * recaptured % markedAgain != 0) continue;
    return {"标志重捕法调查种群数量：首次捕获并标记 " + str(marked) + " 只，重捕 " +
                str(recaptured) + " 只中带标记 " + str(markedAgain) + " 只，估算该种群数量",
            str(marked * recaptured / markedAgain) + " 只"};
  }
}

}  // namespace quillo::biology
