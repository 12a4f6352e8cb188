// What every generator returns: a question text and its answer text, both
// plain text in the conventions of the subject that made them.
#pragma once

#include <string>
#include <vector>

namespace quillo {

struct RawProblem {
  std::string question;
  std::string answer;
  // Further answers a textbook accepts (synonyms such as 碘/碘液), and whether
  // the answer is a set whose items may come in any order.
  std::vector<std::string> accepted = {};
  bool orderFree = false;
};

}  // namespace quillo
