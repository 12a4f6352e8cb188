/*
 * Groups the story table's rows by kind on the first call; later lookups reuse that map.
 */
#include "generators/math/upper_primary_stories.h"

#include <map>

#include "generators/math/math_tables.h"

namespace quillo::math {

const std::vector<Story>& upperPrimaryStories(std::string_view kind) {
  // The transparent std::less<> lets find take the string_view without building a std::string.
  static const std::map<std::string, std::vector<Story>, std::less<>> byKind = [] {
    std::map<std::string, std::vector<Story>, std::less<>> lists;
    for (const auto& row : UPPER_PRIMARY_STORIES())
      lists[row.kind].push_back({row.wording, row.unit});
    return lists;
  }();
  // Static because an unknown kind returns a reference to it.
  static const std::vector<Story> none;
  auto found = byKind.find(kind);
  return found == byKind.end() ? none : found->second;
}

}  // namespace quillo::math
