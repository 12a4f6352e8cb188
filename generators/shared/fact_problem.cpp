/*
 * Turns rows of a fact table into problems: factsOf filters the rows once, and the generator it
 * returns hands one randomly picked row to factProblem at each draw.
 */
#include "generators/shared/fact_problem.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "generators/shared/answer_shape.h"

namespace quillo {

RawProblem factProblem(const FactRow& row, std::string_view topic, std::string_view fallback) {
  std::string kind = *row.kind != '\0' ? std::string(topic) + ":" + row.kind
                                       : factKind(topic, row.answer, fallback);
  RawProblem problem{row.question,  row.answer,      {row.accepted.begin(), row.accepted.end()},
                     row.orderFree, std::move(kind), row.answerKind};
  problem.slips.assign(row.slips.begin(), row.slips.end());
  problem.fact = row.fact;
  return problem;
}

Generator factsOf(std::span<const FactRow> table, std::string_view topic,
                  std::string_view fallback) {
  // Pointers into the caller's table, not copies, so the table must outlive the returned
  // generator.
  std::vector<const FactRow*> rows;
  for (const auto& row : table) {
    if (*row.topic == '\0' || topic == row.topic) rows.push_back(&row);
  }
  if (rows.empty()) {
    throw std::logic_error("no fact row serves the topic \"" + std::string(topic) + "\"");
  }
  // Topic and fallback are copied into strings because the views passed in may end before the
  // generator runs.
  return [rows = std::move(rows), topic = std::string(topic), fallback = std::string(fallback)](
             Random& random) { return factProblem(*pick(random, rows), topic, fallback); };
}

}  // namespace quillo
