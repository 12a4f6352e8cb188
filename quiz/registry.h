// The subject registry and the choices the learner interface offers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/random.h"
#include "engine/subject_engine.h"

namespace quillo {

// A subject's row in tables/subject_rows.tsv, in registry order: its name and
// the `emoji` and `blurb` of its card on the learner page's home screen.
struct SubjectRow {
  const char* key;
  const char* name;
  const char* emoji;
  const char* blurb;
};
std::span<const SubjectRow> SUBJECT_ROWS();

// A subject as the registry lists it: its row joined with its engine.
struct Subject {
  std::string key;
  std::string name;
  const SubjectEngine* engine;
  std::string emoji;
  std::string blurb;
};

struct DiffTier {
  int value;
  std::string label;
};

struct QuizType {
  std::string value;
  std::string label;
};

inline const std::string MIXED_KEY = "mixed";

// The subjects whose engines exist, in registry order.
const std::vector<Subject>& SUBJECTS();
const std::vector<DiffTier>& DIFF_TIERS();
const std::vector<QuizType>& QUIZ_TYPES();

const Subject* subjectOf(const std::string& key);

// Raw problems of one subject engine, filtered by tier and, in unit mode, by
// `onlyKeys` (nullptr means no unit restriction). Nothing comes from an
// edition the engine lacks or one that does not cover the grade (the mixed
// challenge and a unit rely on that), nor from a unit whose keys the grade
// lacks.
std::vector<RawProblem> genOne(const SubjectEngine& engine, const std::string& edition,
                               const std::string& grade, int tier, int count,
                               const std::vector<std::string>* onlyKeys, Random& random);

// The subjects that teach a grade, in registry order.
std::vector<const Subject*> mixedSubjects(const std::string& grade);

// One grade entry per grade id taught by any subject, ordered g1…g12.
std::vector<GradeEntry> mixedGrades();

}  // namespace quillo
