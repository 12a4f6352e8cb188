#include "generators/shared/slips.h"

#include <algorithm>
#include <cmath>

#include "engine/decimal_text.h"
#include "engine/grading.h"
#include "engine/text.h"

namespace quillo {

std::vector<std::string> slipList(std::string_view answer,
                                  const std::vector<std::string>& candidates, std::size_t count) {
  std::vector<std::string> kept;
  for (const auto& candidate : candidates) {
    if (kept.size() == count) break;
    if (candidate.empty() || candidate == answer) continue;
    if (std::find(kept.begin(), kept.end(), candidate) != kept.end()) continue;
    kept.push_back(candidate);
  }
  return kept;
}

std::string plainValue(double value) {
  return roundedDecimal(value, 3, Halves::upPastNoise);
}

namespace {

bool sameValue(double a, double b) {
  return std::fabs(a - b) <= 1e-9 * std::max(std::fabs(a), std::fabs(b));
}

}  // namespace

std::vector<std::string> valueSlips(double answer, std::string_view unit,
                                    const std::vector<double>& candidates, const ValueWriter& write,
                                    bool signedValues) {
  auto written = [&](double value) {
    std::string text = write(value);
    return unit.empty() ? text : text + " " + std::string(unit);
  };
  const std::string answerText = written(answer);
  const std::string zeroText = written(0.0);
  struct Offer {
    double value;
    std::string text;
  };
  std::vector<Offer> offers;
  auto offer = [&](double value) {
    if (!std::isfinite(value) || sameValue(value, answer)) return;
    if (!signedValues && value <= 0) return;
    std::string text = written(value);
    // A value too small for the places written reads as 0, which no pupil offers.
    if (text == zeroText || text == "-" + zeroText || text == answerText) return;
    for (const auto& other : offers) {
      if (other.text == text) return;
    }
    offers.push_back({value, text});
  };
  for (double value : candidates) offer(value);
  const std::size_t computed = offers.size();
  for (double factor : {10.0, 100.0, 0.1, 0.01}) offer(answer * factor);

  // How many slips lie below the answer is chosen from the answer's text, so
  // that the answer's place among the options varies and tells nothing: the
  // computed slips are taken first, powers of ten after, each while its side
  // has room; what is still missing then comes in the order given.
  std::size_t rank = 0;
  for (unsigned char c : answerText) rank = rank * 31 + c;
  std::size_t roomBelow = rank % 4;
  std::size_t roomAbove = 3 - roomBelow;
  std::vector<bool> taken(offers.size(), false);
  std::vector<std::string> kept;
  auto take = [&](std::size_t from, std::size_t to, bool withinRoom) {
    for (std::size_t i = from; i < to && kept.size() < 3; ++i) {
      if (taken[i]) continue;
      std::size_t& room = offers[i].value < answer ? roomBelow : roomAbove;
      if (withinRoom && room == 0) continue;
      if (room > 0) --room;
      taken[i] = true;
      kept.push_back(offers[i].text);
    }
  };
  take(0, computed, true);
  take(computed, offers.size(), true);
  take(0, offers.size(), false);
  return kept;
}

RawProblem withSlips(RawProblem problem, const std::vector<std::string>& candidates) {
  std::vector<std::string> taken = {norm(problem.answer)};
  for (const auto& accepted : problem.accepted) taken.push_back(norm(accepted));
  for (const auto& candidate : candidates) {
    if (problem.slips.size() == 3) break;
    std::string key = norm(candidate);
    if (key.empty() || std::find(taken.begin(), taken.end(), key) != taken.end()) continue;
    taken.push_back(std::move(key));
    problem.slips.push_back(trim(candidate));
  }
  return problem;
}

}  // namespace quillo
