// The politics engine's content tables, compiled from generators/politics/tables/.
#pragma once

#include <span>

namespace quillo::politics {

// One fact: a question phrase that stops where the answer follows, its answer,
// further answers a teacher accepts (宪法日 for 国家宪法日) and whether a
// listed answer may come in any order, and what kind of thing a named answer
// is (organ, system …; empty for a plain concept), so a choice offers only
// answers of that kind.
struct PoliticsFact {
  const char* question;
  const char* answer;
  std::span<const char* const> accepted;
  bool orderFree;
  const char* kind;
};

std::span<const PoliticsFact> BASICS7();
std::span<const PoliticsFact> LAW8();
std::span<const PoliticsFact> NATIONAL9();
std::span<const PoliticsFact> ECON10();
std::span<const PoliticsFact> POLITICS11();
std::span<const PoliticsFact> PHILO12();

}  // namespace quillo::politics
