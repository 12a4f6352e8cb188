#include "generators/math/story_wordings.h"

#include <string_view>

#include "generators/math/math_tables.h"

namespace quillo::math {

namespace {

// The wordings of one kind, in table order.
std::vector<std::string> wordingsOf(std::string_view kind) {
  std::vector<std::string> wordings;
  for (const auto& row : STORY_WORDINGS()) {
    if (kind == row.kind) wordings.emplace_back(row.wording);
  }
  return wordings;
}

}  // namespace

const std::vector<std::string>& addStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("add");
  return wordings;
}

const std::vector<std::string>& subStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("sub");
  return wordings;
}

const std::vector<std::string>& mulStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("mul");
  return wordings;
}

const std::vector<std::string>& divStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("div");
  return wordings;
}

const std::vector<std::string>& mulAddStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("mulAdd");
  return wordings;
}

const std::vector<std::string>& changeStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("change");
  return wordings;
}

const std::vector<std::string>& rateStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("rate");
  return wordings;
}

const std::vector<std::string>& setPriceStoryWordings() {
  static const std::vector<std::string> wordings = wordingsOf("setPrice");
  return wordings;
}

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

}  // namespace quillo::math
