#include "generators/shared/english_word_forms.h"

#include <string_view>

#include "generators/shared/english_tables.h"

namespace quillo {

namespace {

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

bool endsWith(std::string_view word, std::string_view ending) {
  return word.ends_with(ending);
}

// The last letter is "y" and the one before it is a consonant (baby, study).
bool endsInConsonantY(std::string_view word) {
  return word.size() >= 2 && word.back() == 'y' && !isVowel(word[word.size() - 2]);
}

// Nouns and verbs that take "-es": the ending is hissed (bus, box, buzz,
// watch, wash).
bool endsInSibilant(std::string_view word) {
  return endsWith(word, "s") || endsWith(word, "x") || endsWith(word, "z") ||
         endsWith(word, "ch") || endsWith(word, "sh");
}

// Vowel groups, with "y" a vowel after the first letter and a silent final
// "e" after a consonant not counted (make: 1, happy: 2, beautiful: 3).
int syllables(std::string_view word) {
  int groups = 0;
  bool inGroup = false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    bool vowel = isVowel(word[i]) || (i > 0 && word[i] == 'y');
    if (vowel && !inGroup) ++groups;
    inGroup = vowel;
  }
  std::size_t n = word.size();
  bool silentE = n >= 3 && word[n - 1] == 'e' && !isVowel(word[n - 2]) && word[n - 2] != 'y';
  if (silentE && groups > 1) --groups;
  return groups;
}

bool isFinalStressWord(std::string_view word) {
  for (const auto& row : FINAL_STRESS_WORDS()) {
    if (word == row.word) return true;
  }
  return false;
}

// A stressed last syllable of one consonant, one vowel letter and one
// consonant other than w, x or y doubles its consonant before a vowel ending
// (stop → stopped, big → bigger, begin → beginning; but visit → visited,
// rain → raining, fix → fixing). "qu" counts as a consonant (quit → quitting).
bool doublesFinalConsonant(std::string_view word) {
  std::size_t n = word.size();
  if (n < 3) return false;
  char last = word[n - 1];
  if (isVowel(last) || last == 'w' || last == 'x' || last == 'y') return false;
  if (!isVowel(word[n - 2])) return false;
  char before = word[n - 3];
  bool consonantBefore = !isVowel(before) || (before == 'u' && n >= 4 && word[n - 4] == 'q');
  if (!consonantBefore) return false;
  return syllables(word) == 1 || isFinalStressWord(word);
}

const IrregularPast* irregularPast(std::string_view verb) {
  for (const auto& row : IRREGULAR_PAST()) {
    if (verb == row.base) return &row;
  }
  return nullptr;
}

const IrregularCompare* irregularCompare(std::string_view word) {
  for (const auto& row : IRREGULAR_COMPARE()) {
    if (word == row.base) return &row;
  }
  return nullptr;
}

std::string withoutLast(const std::string& word) {
  return word.substr(0, word.size() - 1);
}

// The stem an "-ed", "-er" or "-est" ending attaches to, with that ending's
// first letter: live + ed → lived, stop + ed → stopped, study + ed → studied.
std::string withVowelEnding(const std::string& word, const std::string& ending) {
  if (word.back() == 'e') return word + ending.substr(1);
  if (endsInConsonantY(word)) return withoutLast(word) + "i" + ending;
  if (doublesFinalConsonant(word)) return word + word.back() + ending;
  return word + ending;
}

// Adjectives that take "-er"/"-est": one syllable (tall, nice, big, simple
// with its silent "e"), or two ending in a consonant + y (happy, early).
bool takesSuffixComparison(const std::string& word) {
  int count = syllables(word);
  return count == 1 || (count == 2 && endsInConsonantY(word));
}

}  // namespace

std::string pluralOf(const std::string& word) {
  for (const auto& row : IRREGULAR_PLURAL()) {
    if (word == row.singular) return row.plural;
  }
  if (endsInSibilant(word)) return word + "es";
  if (endsInConsonantY(word)) return withoutLast(word) + "ies";
  return word + "s";
}

std::string thirdOf(const std::string& verb) {
  if (verb == "have") return "has";
  if (verb == "be") return "is";
  bool consonantO = verb.size() >= 2 && verb.back() == 'o' && !isVowel(verb[verb.size() - 2]);
  if (endsInSibilant(verb) || consonantO) return verb + "es";
  if (endsInConsonantY(verb)) return withoutLast(verb) + "ies";
  return verb + "s";
}

std::string ingOf(const std::string& verb) {
  if (endsWith(verb, "ie")) return verb.substr(0, verb.size() - 2) + "ying";
  if (verb.size() > 2 && verb.back() == 'e' && !endsWith(verb, "ee") && !endsWith(verb, "oe") &&
      !endsWith(verb, "ye")) {
    return withoutLast(verb) + "ing";
  }
  if (doublesFinalConsonant(verb)) return verb + verb.back() + "ing";
  return verb + "ing";
}

std::string pastOf(const std::string& verb) {
  if (const auto* row = irregularPast(verb)) return row->past;
  return withVowelEnding(verb, "ed");
}

std::string pastParticipleOf(const std::string& verb) {
  if (const auto* row = irregularPast(verb)) return row->participle;
  return withVowelEnding(verb, "ed");
}

std::string compareOf(const std::string& adjective) {
  if (const auto* row = irregularCompare(adjective)) return row->comparative;
  if (!takesSuffixComparison(adjective)) return "more " + adjective;
  return withVowelEnding(adjective, "er");
}

std::string superOf(const std::string& adjective) {
  if (const auto* row = irregularCompare(adjective)) return row->superlative;
  if (!takesSuffixComparison(adjective)) return "most " + adjective;
  return withVowelEnding(adjective, "est");
}

}  // namespace quillo
