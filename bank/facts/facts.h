// Knowledge-fact tables, compiled from bank/facts/tables/: constant rows from
// which the pattern layer derives fill-in and true/false questions.
#pragma once

#include <span>

namespace quillo::bank {

// A fact sentence ending in "。" whose answer `a` occurs in `text` exactly once.
// `alt` lists further answers a textbook accepts in the blank; `set` marks an
// answer that names items in no particular order ("广州、厦门、…"). A false
// statement puts in one of the row's `slips`, else another answer of the same
// `kind` ("年份", "中国作家"); a row with neither never forms one.
struct FactEntry {
  int g;          // grade number: 7 is "g7"
  const char* u;  // curriculum unit key, "" when the row carries none
  const char* text;
  const char* a;
  const char* src;  // category "·" topic
  std::span<const char* const> alt;
  bool set;
  const char* kind;
  // What the answer is (engine/answer_kind.h); empty, a term, or a list when `set`.
  const char* answerKind = "";
  // Wrong answers pupils give in the blank (RawProblem::slips); a false
  // statement puts in one of these before another answer of the kind.
  std::span<const char* const> slips = {};
  // What the row is about (RawProblem::fact); empty, its sentence.
  const char* fact = "";
};

// Two lines of a classical poem, without end punctuation.
struct CoupletEntry {
  int g;
  const char* a;  // first line
  const char* b;  // second line
};

// A sentence that has a nameable error (wrong) or none.
struct SentenceErrorEntry {
  int g;
  bool wrong;
  const char* text;
  const char* why;
};

std::span<const FactEntry> LITERATURE();
std::span<const CoupletEntry> POEMS();
std::span<const SentenceErrorEntry> BINGJU();
std::span<const FactEntry> HISTORY();
std::span<const FactEntry> GEO();
std::span<const FactEntry> BIO();
std::span<const FactEntry> POL();
std::span<const FactEntry> PHYS_FACTS();
std::span<const FactEntry> CHEM_FACTS();

}  // namespace quillo::bank
