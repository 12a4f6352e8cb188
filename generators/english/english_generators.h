// The English generators, one per question type; each draws from the word
// lists and tables of english_tables.h and the shared word-form rules.
#pragma once

#include "engine/random.h"
#include "engine/raw_problem.h"

namespace quillo::english {

// Grades 1 to 6.
RawProblem g1Translate(Random& random);
RawProblem g2Translate(Random& random);
RawProblem g34Translate(Random& random);
RawProblem g56Translate(Random& random);
RawProblem g6Translate(Random& random);
RawProblem g1Category(Random& random);
RawProblem g1Letter(Random& random);
RawProblem g1Case(Random& random);
RawProblem g1Spell(Random& random);
RawProblem g2Spell(Random& random);
RawProblem g2Be(Random& random);
RawProblem g3Be(Random& random);
RawProblem g3Plural(Random& random);
RawProblem g4Plural(Random& random);
RawProblem g4Antonym(Random& random);
RawProblem g5Compare(Random& random);
RawProblem g5Ing(Random& random);
RawProblem g5Pronoun(Random& random);
RawProblem g5Prep(Random& random);
RawProblem g6Super(Random& random);
RawProblem g6Past(Random& random);
RawProblem g6Irregular(Random& random);
RawProblem g56Antonym(Random& random);

// Grades 7 to 12.
RawProblem g7Past(Random& random);
RawProblem g7Third(Random& random);
RawProblem g7Article(Random& random);
RawProblem g7PastRegular(Random& random);
RawProblem g8PP(Random& random);
RawProblem g8Super(Random& random);
RawProblem g8Dialog(Random& random);
RawProblem g8VerbPrep(Random& random);
RawProblem g9Tense(Random& random);
RawProblem g9Phrase(Random& random);
RawProblem g9Object(Random& random);
RawProblem g10Relative(Random& random);
RawProblem g10WordFamily(Random& random);
RawProblem g10Phrase(Random& random);
RawProblem g11Subjunctive(Random& random);
RawProblem g11Nonfinite(Random& random);
RawProblem g11Inversion(Random& random);
RawProblem g12Phrase(Random& random);
RawProblem g12Dialog(Random& random);
RawProblem g12WordFamily(Random& random);
RawProblem g12Tense(Random& random);

}  // namespace quillo::english
