// The pattern layer's two entry points: rotating draws over the selected
// sources, and the capacity those sources stand for.
#include "bank/patterns/patterns.h"

#include "bank/patterns/pattern_sources.h"

namespace quillo::bank {

std::vector<QuizItem> patternProblems(const std::optional<std::string>& subject,
                                      const std::string& grade, int count, const Unit* unit,
                                      Random& random) {
  std::vector<QuizItem> items;
  if (count <= 0) return items;
  auto sources = selectSources(subject, grade, unit);
  if (sources.empty()) return items;
  items.reserve(static_cast<std::size_t>(count));

  // The source follows the output length, so a draw that yields nothing is
  // retried on the same source; the attempt limit bounds rejected draws. A
  // table whose entries are all used leaves the rotation. A generator may
  // repeat a question; quiz assembly keeps one of each.
  TakenEntries taken;
  const long long maxAttempts = static_cast<long long>(count) * 10;
  for (long long attempts = 0;
       !sources.empty() && items.size() < static_cast<std::size_t>(count) && attempts < maxAttempts;
       ++attempts) {
    std::size_t at = items.size() % sources.size();
    if (sourceExhausted(sources[at], taken)) {
      sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(at));
      continue;
    }
    auto item = drawFromSource(sources[at], random, taken);
    if (item && !item->question.empty() && !item->answer.empty()) items.push_back(std::move(*item));
  }
  return items;
}

int patternCapacity(const std::optional<std::string>& subject, const std::string& grade,
                    const Unit* unit) {
  int capacity = 0;
  for (const auto& source : selectSources(subject, grade, unit)) {
    switch (source.kind) {
      case Source::Kind::gen:
        capacity += source.capacity;
        break;
      case Source::Kind::fact:
        capacity += 3 * static_cast<int>(source.facts.size());
        break;
      case Source::Kind::poem:
        capacity += 4 * static_cast<int>(source.couplets.size());
        break;
      case Source::Kind::bingju:
        capacity += static_cast<int>(source.sentences.size());
        break;
    }
  }
  return capacity;
}

}  // namespace quillo::bank
