// Generators of grades 7 to 9.
#include <utility>

#include "generators/biology/biology_generators.h"
#include "generators/biology/biology_tables.h"
#include "generators/shared/numeric.h"
#include "generators/shared/slips.h"

namespace quillo::biology {

RawProblem g7Microscope(Random& random) {
  static const Generator facts = factsOf(FACTS(), "microscope");
  long long eyepiece = pick(random, {5LL, 10LL, 15LL});
  long long objective = pick(random, {10LL, 40LL, 45LL});
  if (coin(random)) {
    RawProblem problem{
        "目镜 " + str(eyepiece) + "×、物镜 " + str(objective) + "×，显微镜的放大倍数",
        str(eyepiece * objective) + " 倍"};
    problem.answerKind = "quantity";
    // The lenses' powers added, or one lens taken for the whole microscope.
    return withSlips(std::move(problem), {str(eyepiece + objective) + " 倍", str(objective) + " 倍",
                                          str(eyepiece) + " 倍"});
  }
  return facts(random);
}

}  // namespace quillo::biology
