// The geography engine's content tables, compiled from generators/geography/tables/.
#pragma once

#include <span>

namespace quillo::geography {

// One fact: a question phrase that stops where the answer follows, its answer,
// what kind of thing the answer is (river, landform, length …, so a choice
// offers only answers of that kind), further answers a teacher accepts and
// whether a listed answer may come in any order.
struct GeographyFact {
  const char* question;
  const char* answer;
  const char* kind;
  std::span<const char* const> accepted;
  bool orderFree;
};

std::span<const GeographyFact> EARTH7();
std::span<const GeographyFact> SUNLIGHT();
std::span<const GeographyFact> CHINA8();
std::span<const GeographyFact> CLIMATE8();
std::span<const GeographyFact> WORLD9();
std::span<const GeographyFact> NATURAL10();
std::span<const GeographyFact> HUMAN11();
std::span<const GeographyFact> REGION12();

}  // namespace quillo::geography
