/*
 * Serves the grade 7 to 12 generators with table lookups and small exact integer calculations. The
 * two lookups build their lists from the content tables on first use and then return references or
 * views into static storage, which callers may keep. The other functions hold no state;
 * exactRoot() relies on power(), and nonZero() draws from the caller's random source.
 */
#include "generators/math/secondary_content.h"

#include <map>
#include <string_view>

namespace quillo::math {

const std::vector<Story>& secondaryWordings(const std::string& kind) {
  static const std::map<std::string, std::vector<Story>> byKind = [] {
    std::map<std::string, std::vector<Story>> lists;
    for (const auto& row : SECONDARY_STORY_WORDINGS()) {
      lists[row.kind].push_back({row.wording, row.unit});
    }
    return lists;
  }();
  // Static, so that the reference returned for an unknown kind stays valid; callers then see an
  // empty list.
  static const std::vector<Story> none;
  auto it = byKind.find(kind);
  return it == byKind.end() ? none : it->second;
}

std::span<const TrigValue> acuteTrigValues() {
  static const std::vector<TrigValue> ACUTE = [] {
    std::vector<TrigValue> rows;
    for (const auto& row : SECONDARY_TRIG_BASIC()) {
      // Both bounds are strict, which drops the 0° and 90° rows.
      if (row.degrees > 0 && row.degrees < 90) rows.push_back(row);
    }
    return rows;
  }();
  return ACUTE;
}

std::string fillTexts(const std::string& wording, std::initializer_list<std::string> values) {
  std::string out;
  auto value = values.begin();
  std::size_t pos = 0;
  while (true) {
    std::size_t slot = wording.find("{}", pos);
    // Spare slots stay in the text as "{}" and spare values are ignored.
    if (slot == std::string::npos || value == values.end()) break;
    out.append(wording, pos, slot - pos);
    out += *value++;
    // The search goes on in the wording, not in `out`, so a "{}" inside an inserted value is not
    // filled.
    pos = slot + 2;
  }
  out.append(wording, pos, std::string::npos);
  return out;
}

long long nonZero(Random& random, long long lo, long long hi, long long zero) {
  long long value = randInt(random, lo, hi);
  // The replacement is not checked against [lo, hi].
  return value == 0 ? zero : value;
}

long long power(long long base, int exponent) {
  long long result = 1;
  for (int i = 0; i < exponent; ++i) result *= base;
  return result;
}

std::optional<long long> exactRoot(long long n, int k) {
  // With k = 0 each power would be 1 and the loop below would not end for n ≥ 1.
  if (n < 0 || k < 1) return std::nullopt;
  // Powers grow with r, so the first one above n ends the search: for n = 20, k = 2 it stops at
  // 25, and for n = 27, k = 3 it returns 3.
  for (long long r = 0; power(r, k) <= n; ++r) {
    if (power(r, k) == n) return r;
  }
  return std::nullopt;
}

OutcomeCount countOutcomes(const ChanceEvent& event) {
  // Views make the == tests below compare text instead of pointers.
  const std::string_view experiment = event.experiment;
  const std::string_view kind = event.event;
  OutcomeCount count{0, 0};
  if (experiment == "die") {
    for (int face = 1; face <= 6; ++face) {
      // "multiple" with value 3 hits 3 and 6, giving 2 of 6, not reduced. The value > 0 test keeps
      // the remainder from dividing by zero.
      bool hit = (kind == "equal" && face == event.value) ||
                 (kind == "greater" && face > event.value) ||
                 (kind == "less" && face < event.value) || (kind == "even" && face % 2 == 0) ||
                 (kind == "odd" && face % 2 == 1) ||
                 (kind == "multiple" && event.value > 0 && face % event.value == 0);
      count.total += 1;
      count.favourable += hit ? 1 : 0;
    }
    return count;
  }
  // Coins: every head/tail pattern of `count` coins, as the bits of an integer.
  for (int pattern = 0; pattern < (1 << event.count); ++pattern) {
    int heads = 0;
    for (int bit = 0; bit < event.count; ++bit) heads += (pattern >> bit) & 1;
    bool hit = (kind == "heads" && heads == event.value) ||
               (kind == "headsAtLeast" && heads >= event.value);
    count.total += 1;
    count.favourable += hit ? 1 : 0;
  }
  return count;
}

}  // namespace quillo::math
