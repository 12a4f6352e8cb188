// Lookups over the grade 7 to 12 content tables and the exact arithmetic the
// generators need beyond generators/shared/numeric.h.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "generators/math/math_tables.h"
#include "generators/math/story_wordings.h"

namespace quillo::math {

// The secondary word-problem sentences of one kind, in table order, each with
// the unit its answer is counted in. Values, in order, per kind:
//   ageDouble (elder's age, child's age) → years until the elder is twice as old
//   workTogether (time of A, time of B) → the time together
//   shareTimes (total, times) → the smaller share
//   chickRabbit (heads, feet) → "鸡 c 只，兔 r 只", counted in the unit
//   linePoints (x₁, y₁, x₂, y₂) → the slope k
//   throwUp (v in h = -5t² + vt) → the landing time
//   growth (this year's value, yearly % growth) → the value in two years
//   discount (cost, list price, n 折) → profit per piece
//   compose (f as a polynomial, k in g(x) = x + k, t) → f(g(t))
//   bacteria (start count, hours) → count after doubling every 2 hours
//   tangentLine (a, a²) → the tangent of y = x² there
//   increasing (k in x³ − kx) → the increasing intervals
//   binomialMean (n, p) → E(X) of B(n, p)
const std::vector<Story>& secondaryWordings(const std::string& kind);

// The rows of SECONDARY_TRIG_BASIC() whose angle is acute, in table order:
// grade 9 drills these only; 0° and 90° come in grade 10.
std::span<const TrigValue> acuteTrigValues();

// The wording with each "{}" replaced by the next value.
std::string fillTexts(const std::string& wording, std::initializer_list<std::string> values);

// A draw from [lo, hi] with a drawn 0 replaced by `zero`.
long long nonZero(Random& random, long long lo, long long hi, long long zero);

// The integer r with r^k = n, when there is one (n ≥ 0, k ≥ 1).
std::optional<long long> exactRoot(long long n, int k);

// base^exponent for a small non-negative exponent.
long long power(long long base, int exponent);

// The favourable and total outcome counts of a chance event, by enumerating
// every equally likely outcome.
struct OutcomeCount {
  long long favourable;
  long long total;
};
OutcomeCount countOutcomes(const ChanceEvent& event);

}  // namespace quillo::math
