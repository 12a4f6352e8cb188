#include "generators/math/upper_primary_stories.h"

#include <map>

#include "generators/math/math_tables.h"

namespace quillo::math {

const std::vector<std::string>& upperPrimaryStories(std::string_view kind) {
  static const std::map<std::string, std::vector<std::string>, std::less<>> byKind = [] {
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
    for (const auto& row : UPPER_PRIMARY_STORIES()) lists[row.kind].emplace_back(row.wording);
    return lists;
  }();
  static const std::vector<std::string> none;
  auto found = byKind.find(kind);
  return found == byKind.end() ? none : found->second;
}

}  // namespace quillo::math
