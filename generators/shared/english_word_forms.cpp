#include "generators/shared/english_word_forms.h"

#include <string_view>
#include <utility>
#include <vector>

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

bool isAlsoRight(std::string_view base, std::string_view form) {
  for (const auto& row : ALSO_RIGHT_FORMS()) {
    if (base == row.base && form == row.form) return true;
  }
  return false;
}

// Gathers the wrong forms of one word in the order offered, keeping three.
class SlipList {
 public:
  SlipList(std::string base, std::string right)
      : base_(std::move(base)), right_(std::move(right)) {}

  // A candidate that is the right form, the asked word itself (it would
  // quote the question) or a form a textbook accepts is no slip.
  void add(const std::string& form) {
    if (form.empty() || form == right_ || form == base_ || isAlsoRight(base_, form)) return;
    for (const auto& kept : slips_) {
      if (kept == form) return;
    }
    if (slips_.size() < 3) slips_.push_back(form);
  }

  std::vector<std::string> take() { return std::move(slips_); }

 private:
  std::string base_;
  std::string right_;
  std::vector<std::string> slips_;
};

bool endsInVowelConsonant(std::string_view word) {
  std::size_t n = word.size();
  if (n < 2) return false;
  char last = word[n - 1];
  return !isVowel(last) && last != 'w' && last != 'x' && last != 'y' && isVowel(word[n - 2]);
}

// The ending doubled onto a word that does not double (eat → eatting,
// cool → cooller); empty where a pupil would not double. Verb endings are
// doubled after a consonant pair too (walkked, helpped), never after w, x, y
// or h, nor after a doubled letter.
std::string doubledWrongly(const std::string& word, const std::string& right,
                           const std::string& ending) {
  bool verbEnding = ending == "ing" || ending == "ed";
  std::size_t n = word.size();
  bool afterPair = verbEnding && n >= 2 && !isVowel(word[n - 1]) &&
                   std::string_view("wxyh").find(word[n - 1]) == std::string_view::npos &&
                   word[n - 1] != word[n - 2];
  if (!endsInVowelConsonant(word) && !afterPair) return {};
  std::string doubled = word + word.back() + ending;
  return doubled == right ? std::string{} : doubled;
}

bool endsInVowelY(std::string_view word) {
  return word.size() >= 2 && word.back() == 'y' && isVowel(word[word.size() - 2]);
}

std::string regularPluralOf(const std::string& word) {
  if (endsInSibilant(word)) return word + "es";
  if (endsInConsonantY(word)) return withoutLast(word) + "ies";
  return word + "s";
}

// Comparison slips shared by the comparative and the superlative: the
// ending spelt wrong, the ending and "more"/"most" both, "more"/"most" on a
// short word, and the other degree.
std::vector<std::string> degreeSlips(const std::string& adjective, const std::string& right,
                                     const std::string& ending, const std::string& adverb,
                                     const std::string& otherDegree) {
  SlipList slips(adjective, right);
  std::string suffixed = withVowelEnding(adjective, ending);
  if (irregularCompare(adjective)) {
    slips.add(suffixed);
    if (!right.starts_with("more") && !right.starts_with("most")) slips.add(adverb + " " + right);
    slips.add(otherDegree);
    slips.add(adverb + " " + adjective);
  } else if (takesSuffixComparison(adjective)) {
    slips.add(adjective + ending);
    slips.add(doubledWrongly(adjective, right, ending));
    slips.add(adverb + " " + right);
    if (syllables(adjective) == 1) slips.add(adverb + " " + adjective);
    slips.add(otherDegree);
  } else {
    slips.add(suffixed);
    slips.add(otherDegree);
    slips.add(adverb + " " + suffixed);
  }
  return slips.take();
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

std::vector<std::string> pluralSlipsOf(const std::string& word) {
  std::string right = pluralOf(word);
  SlipList slips(word, right);
  slips.add(regularPluralOf(word));
  slips.add(word + "s");
  if (!right.ends_with("s")) slips.add(right + "s");
  if (word.back() == 'y') slips.add(withoutLast(word) + "ies");
  if (word.back() == 'o') slips.add(word + "ies");
  slips.add(word + "es");
  slips.add(word + "’s");
  slips.add(word + "ies");
  return slips.take();
}

std::vector<std::string> thirdSlipsOf(const std::string& verb) {
  SlipList slips(verb, thirdOf(verb));
  slips.add(verb + "s");
  slips.add(verb + "es");
  if (endsInVowelY(verb)) slips.add(withoutLast(verb) + "ies");
  slips.add(verb + "ies");
  return slips.take();
}

std::vector<std::string> ingSlipsOf(const std::string& verb) {
  std::string right = ingOf(verb);
  SlipList slips(verb, right);
  slips.add(verb + "ing");
  if (verb.back() == 'e') {
    std::string stem = withoutLast(verb);
    slips.add(doubledWrongly(stem, right, "ing"));
    slips.add(stem + "ing");
  } else {
    slips.add(doubledWrongly(verb, right, "ing"));
  }
  if (endsInConsonantY(verb)) {
    slips.add(withoutLast(verb) + "ing");
    slips.add(withoutLast(verb) + "iing");
  } else if (endsInVowelY(verb)) {
    slips.add(withoutLast(verb) + "ing");
  }
  if (verb.back() != 'e') slips.add(verb + "eing");
  return slips.take();
}

std::vector<std::string> pastSlipsOf(const std::string& verb) {
  std::string right = pastOf(verb);
  SlipList slips(verb, right);
  if (irregularPast(verb)) {
    slips.add(withVowelEnding(verb, "ed"));
    if (!right.ends_with("d")) slips.add(right + "ed");
    slips.add(pastParticipleOf(verb));
    slips.add(verb + "ed");
    return slips.take();
  }
  slips.add(verb + "ed");
  slips.add(doubledWrongly(verb.back() == 'e' ? withoutLast(verb) : verb, right, "ed"));
  if (endsInConsonantY(verb)) slips.add(withoutLast(verb) + "ed");
  if (endsInVowelY(verb)) slips.add(withoutLast(verb) + "ied");
  if (verb.back() != 'e') slips.add(verb + "d");
  return slips.take();
}

std::vector<std::string> pastParticipleSlipsOf(const std::string& verb) {
  SlipList slips(verb, pastParticipleOf(verb));
  slips.add(pastOf(verb));
  slips.add(withVowelEnding(verb, "ed"));
  slips.add(verb + (verb.back() == 'e' ? "n" : "en"));
  return slips.take();
}

std::vector<std::string> compareSlipsOf(const std::string& adjective) {
  return degreeSlips(adjective, compareOf(adjective), "er", "more", superOf(adjective));
}

std::vector<std::string> superSlipsOf(const std::string& adjective) {
  return degreeSlips(adjective, superOf(adjective), "est", "most", compareOf(adjective));
}

}  // namespace quillo
