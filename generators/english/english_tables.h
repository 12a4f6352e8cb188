// The English engine's word lists and content tables, compiled from
// generators/english/tables/. English texts use the typographic apostrophe ’.
#pragma once

#include <span>

#include "generators/shared/edition_table.h"

namespace quillo::english {

// One lowercase word of a drill list (plural_words, third_words, ing_words,
// past_regular).
struct DrillWord {
  const char* word;
};

// An adjective drilled in comparison; `takesMore` ones compare with more/most.
struct CompareWord {
  const char* word;
  bool takesMore;
};

// A word and its Chinese meaning; alternatives are separated by "/". Words of
// one `topic` share a part of speech (animals, colours, weekdays), so each is
// a wrong answer pupils give for another.
struct VocabRow {
  const char* word;
  const char* meaning;
  const char* topic = "";
};

// A spelling item: "_" marks one missing letter, a run of them one gap; the
// missing letters are written gap by gap, separated by "; ".
struct SpellRow {
  const char* mask;
  const char* missing;
  const char* word;
  const char* meaning;
};

// A subject (capitalised as it opens the sentence), its form of be, and the
// rest of a grade-2 sentence (empty: not drawn in grade 2) and of a grade-3
// sentence, each agreeing with the subject in number.
struct BeSubject {
  const char* subject;
  const char* be;
  const char* grade2;
  const char* grade3;
};

struct PronounRow {
  const char* subject;
  const char* object;
  const char* possessiveAdjective;
  const char* possessivePronoun;
};

struct CategoryWord {
  const char* word;
  const char* category;
};

// `reversible`: the antonym has this word as its only antonym, so the pair may
// be asked either way (tall → short, but short → tall or long). `slips` are
// the wrong antonyms pupils write for the word (a word of the same field, a
// synonym of the word), `backSlips` those for the antonym asked back.
struct AntonymRow {
  const char* word;
  const char* antonym;
  bool reversible;
  std::span<const char* const> slips = {};
  std::span<const char* const> backSlips = {};
};

// A time phrase with a "____" blank and its preposition.
struct PrepRow {
  const char* phrase;
  const char* preposition;
};

struct ArticleRow {
  const char* phrase;
  const char* meaning;
  const char* article;
};

// A verb, its preposition, what follows it ("sb", "sth", "sb/sth" or a
// place) and the Chinese meaning of the pair.
struct VerbPrepRow {
  const char* verb;
  const char* preposition;
  const char* object;
  const char* meaning;
  std::span<const char* const> slips = {};
};

// A prompt opening with "—", the fitting reply, what the reply says in
// Chinese (so a pupil writing it knows which of the fitting replies is
// asked), and other replies that say the same.
struct DialogRow {
  const char* prompt;
  const char* reply;
  const char* meaning;
  std::span<const char* const> accepted;
};

// A sentence with "____" and the base verb in parentheses, and the form;
// `slips` are the forms pupils write wrongly there, and `fact` the pattern
// the sentence drills where another row drills it too ("If I were you").
struct VerbFormRow {
  const char* sentence;
  const char* form;
  std::span<const char* const> slips = {};
  const char* fact = "";
};

// A phrase and its meaning; senses are separated by "，" or "；".
struct PhraseRow {
  const char* phrase;
  const char* meaning;
};

// A question or statement, " → ", and a lead-in or reply ending in "____";
// `clause` is what fills the blank.
// `slips` here and below: the wrong answers pupils write for the row.
struct ObjectClauseRow {
  const char* text;
  const char* clause;
  std::span<const char* const> slips = {};
};

struct RelativeRow {
  const char* sentence;
  const char* word;
  std::span<const char* const> slips = {};
};

struct WordFamilyRow {
  const char* word;
  const char* partOfSpeech;
  const char* derived;
  std::span<const char* const> slips = {};
};

struct InversionRow {
  const char* text;
  const char* auxiliary;
  std::span<const char* const> slips = {};
};

// A letter, in either case, and the letters of that case pupils write for it
// (b for d, n for h).
struct LetterLookalike {
  const char* letter;
  std::span<const char* const> lookalikes;
};

std::span<const DrillWord> PLURAL_WORDS();
std::span<const DrillWord> THIRD_WORDS();
std::span<const DrillWord> ING_WORDS();
std::span<const DrillWord> PAST_REGULAR();
std::span<const CompareWord> COMPARE_WORDS();
std::span<const VocabRow> VOCAB_G1();
std::span<const VocabRow> VOCAB_G2();
std::span<const VocabRow> VOCAB_G34();
std::span<const VocabRow> VOCAB_G56();
std::span<const SpellRow> SPELL_G1();
std::span<const SpellRow> SPELL_G2();
std::span<const BeSubject> BE_SUBJECTS();
std::span<const PronounRow> PRONOUNS();
std::span<const CategoryWord> CATEGORIES();
std::span<const AntonymRow> ANTONYM_EN();
std::span<const PrepRow> PREP_G5();
std::span<const ArticleRow> ARTICLES();
std::span<const VerbPrepRow> VERB_PREP();
std::span<const DialogRow> DIALOG8();
std::span<const DialogRow> DIALOG12();
std::span<const VerbFormRow> TENSE9();
std::span<const PhraseRow> PHRASE9();
std::span<const PhraseRow> PHRASE12();
std::span<const ObjectClauseRow> OBJECT9();
std::span<const RelativeRow> RELATIVE10();
std::span<const WordFamilyRow> WORD_FAMILY10();
std::span<const VerbFormRow> SUBJUNCTIVE11();
std::span<const VerbFormRow> NONFINITE11();
std::span<const InversionRow> INVERSION11();
std::span<const LetterLookalike> LETTER_LOOKALIKES();

std::span<const EditionRow> EDITIONS();
std::span<const EditionGradeRow> EDITION_GRADES();

}  // namespace quillo::english
