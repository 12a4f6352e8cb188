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
  // What kind of thing the answer is; choice options are drawn only from
  // answers of the same kind. The driver fills in the type key when a
  // generator leaves it empty.
  std::string kind = {};
  // What the answer is, as answer_kind.h writes it ("quantity",
  // "expression:factored"); grading compares by it. The type's kind when the
  // generator leaves it empty (see TypeEntry).
  std::string answerKind = {};
  // The key of the engine type that made the problem; set by the driver.
  std::string typeKey = {};
  // Wrong answers pupils really give to this problem (a carry missed, a rule
  // misapplied, the other word of a pair named in the question). When a
  // generator gives any, a choice item offers only these beside the answer
  // and a true/false item states one of them; nothing is drawn from a pool.
  std::vector<std::string> slips = {};
  // What the problem is about (a poem's title, a word, a person), so that a
  // quiz asks it once whatever the form or language; empty: the question.
  std::string fact = {};
};

}  // namespace quillo
