// The English generators, one per question type; each draws from the word
// lists and tables of english_tables.h and the shared word-form rules.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "generators/english/english_tables.h"

namespace quillo::english {

// The senses of a Chinese meaning, separated by "/", "，" or "；" in the
// tables ("盼望，期待" → 盼望, 期待); each one alone is a right answer.
std::vector<std::string> sensesOf(std::string_view meaning);

// The rules of the types that draw one table row each; a type entry binds a
// rule to its table with drawFrom.

// A word to write from its meaning, or a meaning from its word, with probability 1/2 each.
RawProblem translate(Random& random, std::span<const VocabRow> vocabulary);
// The missing letters of a masked word, gap by gap; the whole word is right too.
RawProblem spell(Random& random, std::span<const SpellRow> rows);
// The reply that fits a prompt and says what its Chinese meaning says.
RawProblem dialog(Random& random, std::span<const DialogRow> rows);
// The meaning of a phrase.
RawProblem phrase(Random& random, std::span<const PhraseRow> rows);

// Grades 1 to 6.
RawProblem g1Category(Random& random);
RawProblem g1Letter(Random& random);
RawProblem g1Case(Random& random);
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
RawProblem g8VerbPrep(Random& random);
RawProblem g9Tense(Random& random);
RawProblem g9Object(Random& random);
RawProblem g10Relative(Random& random);
RawProblem g10WordFamily(Random& random);
RawProblem g11Subjunctive(Random& random);
RawProblem g11Nonfinite(Random& random);
RawProblem g11Inversion(Random& random);
RawProblem g12WordFamily(Random& random);
RawProblem g12Tense(Random& random);

}  // namespace quillo::english
