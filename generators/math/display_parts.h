// Splits a mathematics question into what the page shows: a sentence keeps
// its words as text and only its formulas become TeX; an expression is one
// TeX formula, with the answer blank " = ____" when it has no "=" or "○".
#pragma once

#include <string>
#include <vector>

namespace quillo::math {

struct DisplayPart {
  bool isTex;           // TeX for KaTeX, or text shown as it is
  std::string content;  // the TeX, or the plain text
};

struct DisplayParts {
  std::vector<DisplayPart> parts;  // in reading order
  bool blank;                      // the answer blank " = ____" was appended
};

DisplayParts displayParts(const std::string& question);

}  // namespace quillo::math
