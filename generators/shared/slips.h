// The wrong answers a generator offers beside its answer (RawProblem::slips):
// computed from the drawn values by the mistakes pupils make, then kept by one
// rule so that no slip repeats another or the answer.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/raw_problem.h"

namespace quillo {

// The candidates in the order given (the likeliest mistake first), each once,
// without blanks and without the answer itself; at most `count` of them.
std::vector<std::string> slipList(std::string_view answer,
                                  const std::vector<std::string>& candidates,
                                  std::size_t count = 3);

// How a value is written without its unit ("2.5", "4.2×10⁴").
using ValueWriter = std::function<std::string(double)>;

// At most three decimals, as generated answers write them: 2.5, 0.667, 220.
std::string plainValue(double value);

// Slips for a numeric answer `answer` written with `unit` ("" for a bare
// number): candidate values (the likeliest mistake first) written like the
// answer, keeping only those above zero (unless `signedValues`) that differ
// from the answer as written and in value, with the answer's decimal point
// moved (×10, ×100, ÷10, ÷100) after them: a unit step taken as a power of
// ten too many or too few is the commonest slip of all. Of these, three are
// kept so that the answer's place among the options, chosen from its text,
// tells nothing: not always the middle of the run, not always an end.
std::vector<std::string> valueSlips(double answer, std::string_view unit,
                                    const std::vector<double>& candidates,
                                    const ValueWriter& write = plainValue,
                                    bool signedValues = false);

// The problem with the first three candidates that are neither its answer,
// nor one of its accepted forms, nor empty, nor a repeat. Candidates come most
// likely first, so a generator may offer more than three.
RawProblem withSlips(RawProblem problem, const std::vector<std::string>& candidates);

}  // namespace quillo
