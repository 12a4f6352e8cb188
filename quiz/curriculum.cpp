/*
 * Turns the flat curriculum rows into a catalogue keyed by subject and then grade id, and answers
 * unit lookups from it. The catalogue is built once, on the first call that needs it, and is
 * constant afterwards, so pointers to its semesters and units stay valid while the program runs.
 * Lookups use find instead of indexing, so an unknown subject or grade gives a null pointer or an
 * empty list and adds no entry.
 */
#include "quiz/curriculum.h"

#include "engine/grades.h"

namespace quillo {

namespace {

using Catalogue = std::map<std::string, std::map<std::string, std::vector<Semester>>>;

std::optional<std::vector<std::string>> presentIfAny(std::span<const char* const> keys) {
  if (keys.empty()) return std::nullopt;
  return std::vector<std::string>(keys.begin(), keys.end());
}

// Groups the rows by subject and grade; rows of one semester are contiguous,
// so a new semester starts whenever the mark changes.
Catalogue buildCatalogue() {
  Catalogue catalogue;
  for (const auto& row : CURRICULUM_ROWS()) {
    auto& semesters = catalogue[row.subject][gradeId(row.grade)];
    // Compares with the last semester of this subject and grade only: marks 上, 上, 下 give two
    // semesters, while a further 上 row after 下 would open a third.
    if (semesters.empty() || semesters.back().s != row.semester) {
      semesters.push_back(Semester{row.semester, {}});
    }
    semesters.back().units.push_back(
        Unit{row.k, row.name, presentIfAny(row.types), presentIfAny(row.gens)});
  }
  return catalogue;
}

const std::vector<Semester>* semestersOf(const std::string& subject, const std::string& grade) {
  const auto& catalogue = CURRICULUM();
  auto bySubject = catalogue.find(subject);
  if (bySubject == catalogue.end()) return nullptr;
  auto byGrade = bySubject->second.find(grade);
  if (byGrade == bySubject->second.end()) return nullptr;
  return &byGrade->second;
}

}  // namespace

const Catalogue& CURRICULUM() {
  static const Catalogue catalogue = buildCatalogue();
  return catalogue;
}

std::vector<Semester> unitSemestersFor(const std::string& subject, const std::string& grade) {
  const auto* semesters = semestersOf(subject, grade);
  if (semesters == nullptr) return {};
  return *semesters;
}

const Unit* selectedUnit(const std::optional<std::string>& subject, const std::string& grade,
                         const std::optional<std::string>& unitKey) {
  // Both optionals are tested before either is dereferenced.
  return subject && unitKey ? findUnit(*subject, grade, *unitKey) : nullptr;
}

const Unit* findUnit(const std::string& subject, const std::string& grade, const std::string& key) {
  const auto* semesters = semestersOf(subject, grade);
  // The empty key is turned away here, so it cannot match a unit whose own key is empty.
  if (semesters == nullptr || key.empty()) return nullptr;
  for (const auto& semester : *semesters) {
    for (const auto& unit : semester.units) {
      if (unit.k == key) return &unit;
    }
  }
  return nullptr;
}

bool hasCurriculum(const std::string& subject) {
  return CURRICULUM().contains(subject);
}

}  // namespace quillo
