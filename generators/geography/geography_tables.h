// The geography engine's content tables, compiled from generators/geography/tables/.
#pragma once

#include <span>

namespace quillo::geography {

// One fact: a question phrase that stops where the answer follows, and its one answer.
struct GeographyFact {
  const char* question;
  const char* answer;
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
