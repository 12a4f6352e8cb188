#include "generators/shared/slips.h"

#include <algorithm>
#include <cmath>

#include "engine/decimal_text.h"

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
  std::vector<std::string> texts;
  auto offer = [&](double value) {
    if (!std::isfinite(value) || sameValue(value, answer)) return;
    if (!signedValues && value <= 0) return;
    std::string text = written(value);
    // A value too small for the places written reads as 0, which no pupil offers.
    if (text == zeroText || text == "-" + zeroText) return;
    texts.push_back(text);
  };
  for (double value : candidates) offer(value);
  // Upward first: ×10 and ÷10 together would leave the answer in the middle.
  for (double factor : {10.0, 100.0, 0.1}) offer(answer * factor);
  return slipList(answerText, texts);
}

}  // namespace quillo
