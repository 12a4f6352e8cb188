// The history engine's content tables, compiled from generators/history/tables/.
#pragma once

#include <span>

namespace quillo::history {

// One fact: a question phrase that stops where the answer follows, its answer,
// what kind of thing the answer is (person, dynasty, year, treaty …, so a
// choice offers only answers of that kind), further answers a teacher accepts
// (秦 for 秦朝) and whether a listed answer may come in any order.
struct HistoryFact {
  const char* question;
  const char* answer;
  const char* kind;
  std::span<const char* const> accepted;
  bool orderFree;
};

// Two dynasties (or periods) that follow each other, with the year each began
// (negative before the Common Era), so the order can be checked.
struct DynastyPair {
  const char* earlier;
  int earlierFrom;
  const char* later;
  int laterFrom;
};

std::span<const HistoryFact> ANCIENT7();
std::span<const HistoryFact> MODERN8();
std::span<const HistoryFact> WORLD9();
std::span<const HistoryFact> INST10();
std::span<const HistoryFact> MODERN_WORLD11();
std::span<const HistoryFact> CHINA12();
std::span<const HistoryFact> HISTORY_SENSE();
std::span<const DynastyPair> DYNASTIES7();

}  // namespace quillo::history
