/*
 * Turns rows of the fact table into problems and writes an element's place in the periodic table
 * as text. factOf picks among the rows of one kind, and bracketAlternatives derives further
 * accepted answers from the chosen row's own answer. positionOf stands apart and works from the
 * atomic number alone.
 */
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generators/chemistry/chemistry_generators.h"
#include "generators/chemistry/chemistry_tables.h"
#include "generators/shared/answer_shape.h"

namespace quillo::chemistry {

namespace {

// "羟基（—OH）" is also right as "羟基" or "—OH"; "共价键（极性共价键）" only as the
// narrower "极性共价键", since the bare "共价键" misses what was asked.
std::vector<std::string> bracketAlternatives(std::string_view answer) {
  static const std::string_view OPEN = "（";
  static const std::string_view CLOSE = "）";
  std::size_t open = answer.find(OPEN);
  // A bracket at the very start would leave an empty outer text, so such an answer gets no
  // alternatives.
  if (open == 0 || open == std::string_view::npos || !answer.ends_with(CLOSE)) return {};
  std::string outer(answer.substr(0, open));
  std::string inner(
      answer.substr(open + OPEN.size(), answer.size() - open - OPEN.size() - CLOSE.size()));
  if (inner.find(outer) != std::string::npos) return {inner};
  return {outer, inner};
}

}  // namespace

RawProblem factOf(Random& random, std::string_view kind) {
  static const auto byKind = [] {
    std::map<std::string, std::vector<const Fact*>, std::less<>> kinds;
    // The map keeps pointers to the rows for the rest of the run, so the table must stay in place.
    for (const auto& fact : FACTS()) kinds[fact.kind].push_back(&fact);
    return kinds;
  }();
  // The kind has to occur in the table: the lookup is dereferenced directly.
  const Fact* fact = pick(random, byKind.find(kind)->second);
  return {fact->question, fact->answer, bracketAlternatives(fact->answer), false,
          factKind(kind, fact->answer, "fact")};
}

std::string positionOf(int atomicNumber) {
  static const char* const PERIODS[] = {"一", "二", "三", "四"};
  static const char* const GROUPS[] = {"0", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ"};
  // Noble gases close the periods at 2, 10, 18; calcium ends the range asked about.
  int period = atomicNumber <= 2 ? 1 : atomicNumber <= 10 ? 2 : atomicNumber <= 18 ? 3 : 4;
  int previousNobleGas = period == 1 ? 0 : period == 2 ? 2 : period == 3 ? 10 : 18;
  // Chlorine, 17, falls in period 3 after 10, which gives group 7 and "第三周期ⅦA族".
  int group = atomicNumber - previousNobleGas;
  // Helium's count of 2 would otherwise read as ⅡA.
  if (period == 1 && group == 2) group = 8;
  std::string text = std::string("第") + PERIODS[period - 1] + "周期";
  return group == 8 ? text + "0族" : text + GROUPS[group] + "A族";
}

}  // namespace quillo::chemistry
