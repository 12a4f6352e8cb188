// A printable worksheet: one assembled quiz laid out for paper, questions
// grouped by form and numbered, then the answer key on a page of its own.
// The sheet is HTML; mathematics is left as TeX in elements of class
// "ws-tex" (attribute data-tex) for KaTeX to typeset where it is shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quiz_item.h"
#include "quiz/assembly.h"

namespace quillo::api {

inline constexpr int WORKSHEET_MIN_COUNT = 10;
inline constexpr int WORKSHEET_MAX_COUNT = 100;
// Seeds the page and the command accept; drawn seeds are six digits, short
// enough to copy from paper.
inline constexpr long long WORKSHEET_MAX_SEED = 999'999'999;

struct WorksheetSetup {
  QuizSetup quiz;  // count within WORKSHEET_MIN_COUNT to WORKSHEET_MAX_COUNT
  std::uint64_t seed = 0;
  std::string date;  // "YYYY-MM-DD", printed in the header
};

struct Worksheet {
  std::string title;            // e.g. "数学练习卷"
  std::vector<QuizItem> items;  // buildQuiz of the setup under the seed, in quiz order
  std::string css;              // the sheet's stylesheet, @page rule included
  std::string body;             // one element of class "ws-sheet": header, questions, key
};

// Text made safe inside an HTML element or a quoted attribute.
std::string escapeHtml(std::string_view text);

// Builds the sheet. Assumes a setup already checked (see the worksheet
// command); a setup whose quiz comes out empty gives no items and an empty body.
Worksheet buildWorksheet(const WorksheetSetup& setup);

// A complete HTML document around a sheet. `katexHead` goes into the head
// (the KaTeX stylesheet, linked or inline) and `katexScript` at the end of
// the body (the KaTeX script); a short script then typesets the TeX.
std::string worksheetDocument(const Worksheet& sheet, const std::string& katexHead,
                              const std::string& katexScript);

}  // namespace quillo::api
