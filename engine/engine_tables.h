// The row shapes of engine/tables/, compiled into the program.
#pragma once

#include <span>

namespace quillo {

// One way a pupil may write a unit, and the one spelling keys carry; a
// canonical spelling in Latin letters is one of the Latin units too, so that
// the bare number alone still answers "3 千米/时".
struct UnitSpelling {
  const char* spelling;   // "千米/时"
  const char* canonical;  // "km/h"
};
std::span<const UnitSpelling> UNIT_SPELLINGS();

// A unit in Latin letters that may follow a bare number.
struct LatinUnit {
  const char* unit;
};
std::span<const LatinUnit> LATIN_UNITS();

// What a near miss tells the pupil: a reason key of kind grading and its words.
struct GradingReason {
  const char* reason;
  const char* text;
};
std::span<const GradingReason> GRADING_REASONS();

// An English short form and the full words it stands for. "'s" reads as
// "is", the reading school keys carry; "'d", "would" and "had" alike, has no
// row.
struct Contraction {
  const char* shortForm;  // "don't"
  const char* fullForm;   // "do not"
};
std::span<const Contraction> CONTRACTIONS();

// How to type an answer of one kind, in the words of the pupils of a band of
// grades: the hint under a fill-in question. A kind's bands do not overlap.
struct AnswerHint {
  const char* kind;  // an answer kind, or "kind:form" for one form of it
  int from;          // first grade of the band
  int to;            // last grade of the band
  const char* text;
};
std::span<const AnswerHint> ANSWER_HINTS();

// How a true/false item proposes an answer to a question with no blank to
// fill in: "{question}" and "{value}" stand for the two.
struct StatementWording {
  const char* key;   // "answered"
  const char* text;  // "{question}　答：{value}"
};
std::span<const StatementWording> STATEMENT_WORDINGS();

}  // namespace quillo
