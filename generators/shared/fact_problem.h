// Facts asked as they stand: the one row shape of every fact table and the
// draw that turns a row into a problem.
#pragma once

#include <span>
#include <string_view>

#include "engine/raw_problem.h"
#include "engine/subject_engine.h"

namespace quillo {

// One fact. `question` stops where the answer follows. `kind` says what kind
// of thing the answer is (person, dynasty, organ …), so a choice offers only
// answers of that kind; empty, the answer's shape tells it. `accepted` lists
// further answers a teacher accepts (秦 for 秦朝), `orderFree` whether a listed
// answer may come in any order. A table that holds the facts of several types
// names each row's `topic`; a row without one serves every draw of its table.
//
// A fact table's header names these fields in this order; a column that a
// table leaves out keeps the default below.
struct FactRow {
  const char* topic = "";
  const char* question = "";
  const char* answer = "";
  const char* kind = "";
  std::span<const char* const> accepted = {};
  bool orderFree = false;
  // What the answer is (answer_kind.h); empty, the type's kind.
  const char* answerKind = "";
  // Wrong answers pupils give (RawProblem::slips); empty, drawn by kind.
  std::span<const char* const> slips = {};
  // What the row is about (RawProblem::fact); empty, its question.
  const char* fact = "";
};

// The problem a row asks. Its kind is "<topic>:<row kind>", or, for a row
// without a kind, "<topic>:<answer shape>" (see answer_shape.h) and
// "<topic>:<fallback>" when the shape tells nothing either.
RawProblem factProblem(const FactRow& row, std::string_view topic, std::string_view fallback);

// A generator that draws one row uniformly from the rows of `table` that serve
// `topic` and asks it with factProblem. The rows are chosen once, here; a
// topic no row serves is a fault in the tables and throws std::logic_error.
Generator factsOf(std::span<const FactRow> table, std::string_view topic,
                  std::string_view fallback = "fact");

}  // namespace quillo
