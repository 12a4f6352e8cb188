// Text checks shared by the content-table tests.
#pragma once

#include <string_view>

namespace quillo::testing {

// Occurrences of `needle` in `text`, overlapping ones included, so an answer that could be
// blanked in two places is caught. UTF-8 is self-synchronising: a byte match is a character match.
inline int occurrences(std::string_view text, std::string_view needle) {
  int count = 0;
  for (auto pos = text.find(needle); pos != std::string_view::npos;
       pos = text.find(needle, pos + 1)) {
    ++count;
  }
  return count;
}

inline bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

}  // namespace quillo::testing
