// What every generator returns: a question text and its answer text, both
// plain text in the conventions of the subject that made them.
#pragma once

#include <string>

namespace quillo {

struct RawProblem {
  std::string question;
  std::string answer;
};

}  // namespace quillo
