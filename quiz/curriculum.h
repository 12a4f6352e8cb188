// The curriculum unit catalogue: lets a pupil narrow a quiz from a whole grade
// to one textbook unit of the "pep" edition, chosen by semester and unit.
// Only subjects whose textbooks follow a stable sequence of topics have units.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/unit.h"

namespace quillo {

struct Semester {
  std::string s;  // "上" or "下"
  std::vector<Unit> units;
};

// One row of the catalogue's table (quiz/tables/curriculum_rows.tsv), in catalogue
// order: subject, grade, semester, key, name, engine types, pattern
// generators. An empty list stands for an absent one; a unit with neither
// draws only on the fact rows tagged with its key.
struct CurriculumRow {
  const char* subject;
  int grade;
  const char* semester;
  const char* k;
  const char* name;
  std::span<const char* const> types;
  std::span<const char* const> gens;
};

std::span<const CurriculumRow> CURRICULUM_ROWS();

// Subject key → grade id → semesters, "上" before "下".
const std::map<std::string, std::map<std::string, std::vector<Semester>>>& CURRICULUM();

// The grade's semesters, or an empty list when the subject or grade has no units.
std::vector<Semester> unitSemestersFor(const std::string& subject, const std::string& grade);

// The unit with that key within that subject and grade, or nullptr (also for
// an empty key or a key of another grade).
const Unit* findUnit(const std::string& subject, const std::string& grade, const std::string& key);

// The unit a selection narrows to: nullptr without a subject or a key, and
// when the key names no unit of that subject and grade (the whole grade then).
const Unit* selectedUnit(const std::optional<std::string>& subject, const std::string& grade,
                         const std::optional<std::string>& unitKey);

// Whether the subject appears in the catalogue at all.
bool hasCurriculum(const std::string& subject);

}  // namespace quillo
