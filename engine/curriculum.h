// The curriculum unit catalogue: lets a pupil narrow a quiz from a whole grade
// to one textbook unit of the "pep" edition, chosen by semester and unit.
// Only subjects whose textbooks follow a stable sequence of topics have units.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quillo {

struct Unit {
  // Unique across the catalogue: subject letter ("m", "p", "c"), grade number,
  // "a" for the "上" semester or "b" for "下", position in the semester from 1.
  std::string k;
  std::string name;
  // Engine type keys of the grade's "pep" registry; absent: no generated problems.
  std::optional<std::vector<std::string>> types;
  // Pattern generator keys offered for the grade; absent: no pattern problems.
  std::optional<std::vector<std::string>> gens;
};

struct Semester {
  std::string s;  // "上" or "下"
  std::vector<Unit> units;
};

// One row of the catalogue's source table, in catalogue order. An empty
// `types` or `gens` list stands for an absent list.
struct CurriculumRow {
  std::string subject;
  std::string grade;
  std::string semester;
  std::string k;
  std::string name;
  std::vector<std::string> types;
  std::vector<std::string> gens;
};

const std::vector<CurriculumRow>& curriculumRows();

// Subject key → grade id → semesters, "上" before "下".
const std::map<std::string, std::map<std::string, std::vector<Semester>>>& CURRICULUM();

// The grade's semesters, or an empty list when the subject or grade has no units.
std::vector<Semester> unitSemestersFor(const std::string& subject, const std::string& grade);

// The unit with that key within that subject and grade, or nullptr (also for
// an empty key or a key of another grade).
const Unit* findUnit(const std::string& subject, const std::string& grade, const std::string& key);

// Whether the subject appears in the catalogue at all.
bool hasCurriculum(const std::string& subject);

}  // namespace quillo
