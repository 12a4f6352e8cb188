/*
 * Sorts the rows of the wording table into one list per kind of story and turns a chosen sentence
 * into finished text. A list is built on the first call of its accessor and shared by later calls.
 * A caller takes a Story from it, passes its wording and the values to fillWording, and gives the
 * answer its unit with inStoryUnit.
 */
#include "generators/math/story_wordings.h"

#include <string_view>

#include "generators/math/math_tables.h"

namespace quillo::math {

namespace {

// The wordings of one kind, in table order.
std::vector<Story> wordingsOf(std::string_view kind) {
  // A kind that matches no row gives an empty list rather than an error, so the strings below must
  // match the table exactly.
  std::vector<Story> wordings;
  for (const auto& row : STORY_WORDINGS()) {
    if (kind == row.kind) wordings.push_back({row.wording, row.unit});
  }
  return wordings;
}

}  // namespace

// The local static is initialised once, even with several threads, and the returned reference
// stays valid between calls.
const std::vector<Story>& addStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("add");
  return wordings;
}

const std::vector<Story>& subStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("sub");
  return wordings;
}

const std::vector<Story>& mulStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("mul");
  return wordings;
}

const std::vector<Story>& divStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("div");
  return wordings;
}

const std::vector<Story>& mulAddStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("mulAdd");
  return wordings;
}

const std::vector<Story>& changeStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("change");
  return wordings;
}

const std::vector<Story>& rateStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("rate");
  return wordings;
}

const std::vector<Story>& setPriceStoryWordings() {
  static const std::vector<Story> wordings = wordingsOf("setPrice");
  return wordings;
}

// Marks beyond the last value are removed and extra values are ignored, so the count must match
// the sentence.
std::string fillWording(const std::string& wording, std::initializer_list<long long> values) {
  std::string out;
  auto value = values.begin();
  std::size_t pos = 0;
  for (std::size_t mark = wording.find("{}"); mark != std::string::npos;
       mark = wording.find("{}", pos)) {
    out.append(wording, pos, mark - pos);
    if (value != values.end()) out += std::to_string(*value++);
    pos = mark + 2;
  }
  out.append(wording, pos, std::string::npos);
  return out;
}

std::string inStoryUnit(const Story& story, const std::string& value) {
  return story.unit.empty() ? value : value + " " + story.unit;
}

}  // namespace quillo::math
