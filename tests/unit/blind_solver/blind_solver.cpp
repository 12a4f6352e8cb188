/*
 * Picks an answer to a choice item from surface cues, without any subject knowledge. The question
 * and options are turned into code points and handed to a chain of pickers; the first that returns
 * an index decides, and its cue is reported with it. A picker returns no value when nothing or
 * more than one option stands out, which passes the item on to the next. If the whole chain
 * abstains, a random draw decides, so the order of the pickers is part of the behaviour. Indices
 * refer to the caller's option order throughout.
 */
#include "tests/unit/blind_solver/blind_solver.h"

#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/text.h"

namespace quillo::testing {

namespace {

enum class Script { han, latin, digits, other };

// Punctuation such as "，" has the script Common, so it is not Han and breaks up a run of Han
// characters in sharesStem.
bool isHan(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  return uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

// Accented letters such as "ē" count. The u_isalpha test keeps out characters that carry the Latin
// script without being letters, such as the Roman numeral "Ⅱ".
bool isLatinLetter(char32_t c) {
  UErrorCode status = U_ZERO_ERROR;
  return u_isalpha(static_cast<UChar32>(c)) &&
         uscript_getScript(static_cast<UChar32>(c), &status) == USCRIPT_LATIN && U_SUCCESS(status);
}

// ASCII digits alone count: a subscript as in "H₂O" is ordinary text to the number patterns and
// digit counts.
bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

// Han characters are left out on purpose of word boundaries: Chinese is written without spaces, so
// the "5" in "写5个" still stands free.
bool isAsciiWordChar(char32_t c) {
  return isDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The script an option is written in: Han wins over Latin, Latin over digits,
// since "5 个" and "3 m" read as words with a number, not as numbers.
Script scriptOf(std::u32string_view text) {
  bool latin = false, digits = false;
  for (char32_t c : text) {
    if (isHan(c)) return Script::han;
    latin = latin || isLatinLetter(c);
    digits = digits || isDigit(c);
  }
  if (latin) return Script::latin;
  return digits ? Script::digits : Script::other;
}

// Script::other is never inserted, so an option made up of symbols alone cannot match the
// question's scripts.
std::set<Script> scriptsIn(std::u32string_view text) {
  std::set<Script> scripts;
  for (char32_t c : text) {
    if (isHan(c)) scripts.insert(Script::han);
    if (isLatinLetter(c)) scripts.insert(Script::latin);
    if (isDigit(c)) scripts.insert(Script::digits);
  }
  return scripts;
}

// An option split into its numbers and the text around them: "8 余 27" is the
// pattern "# 余 #" with the numbers 8 and 27.
struct NumberPattern {
  std::u32string pattern;
  std::vector<double> numbers;
};

NumberPattern numberPatternOf(std::u32string_view text) {
  NumberPattern out;
  std::size_t i = 0;
  while (i < text.size()) {
    // A hyphen is a minus sign only with a digit right after it; otherwise it stays in the pattern
    // as text.
    bool negative = text[i] == U'-' && i + 1 < text.size() && isDigit(text[i + 1]);
    if (!negative && !isDigit(text[i])) {
      out.pattern.push_back(text[i++]);
      continue;
    }
    std::size_t start = i;
    if (negative) ++i;
    while (i < text.size() && isDigit(text[i])) ++i;
    // The point joins the number only when a digit follows, so "3." gives the number 3 and leaves
    // the point in the pattern.
    if (i + 1 < text.size() && text[i] == U'.' && isDigit(text[i + 1])) {
      ++i;
      while (i < text.size() && isDigit(text[i])) ++i;
    }
    out.numbers.push_back(std::stod(toUtf8(text.substr(start, i - start))));
    out.pattern.push_back(U'#');
  }
  return out;
}

// The options share one pattern and differ in one number only, and those
// numbers are evenly spaced: the run a generator builds around its answer.
std::optional<std::size_t> numericRunPick(const std::vector<std::u32string>& options) {
  // Two numbers are evenly spaced whatever they are, so a run needs at least three.
  if (options.size() < 3) return std::nullopt;
  std::vector<NumberPattern> patterns;
  for (const auto& option : options) patterns.push_back(numberPatternOf(option));
  const auto& first = patterns.front();
  if (first.numbers.empty()) return std::nullopt;
  for (const auto& pattern : patterns) {
    if (pattern.pattern != first.pattern) return std::nullopt;
  }
  // The single place at which the numbers differ. For "10 余 27", "8 余 27", "7 余 27" it is place 0,
  // since the remainder agrees everywhere; a second differing place ends the search without a
  // pick.
  std::optional<std::size_t> varying;
  for (std::size_t place = 0; place < first.numbers.size(); ++place) {
    bool differs = std::any_of(patterns.begin(), patterns.end(), [&](const NumberPattern& p) {
      return p.numbers[place] != first.numbers[place];
    });
    if (!differs) continue;
    if (varying) return std::nullopt;
    varying = place;
  }
  if (!varying) return std::nullopt;
  // Each value travels with its option's index, so that the pick can be mapped back after sorting.
  std::vector<std::pair<double, std::size_t>> values;
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    values.emplace_back(patterns[i].numbers[*varying], i);
  }
  std::sort(values.begin(), values.end());
  double step = values[1].first - values[0].first;
  // A zero step means that the smallest value occurs twice. A duplicate further up gives a gap of
  // 0 and fails the comparison with the step below.
  if (step <= 0) return std::nullopt;
  for (std::size_t i = 2; i < values.size(); ++i) {
    double gap = values[i].first - values[i - 1].first;
    // Decimals such as 29.7, 30.7 and 31.7 have gaps that are not exactly equal in binary, hence
    // the tolerance. It is 1e-9 for steps up to 1 and grows with larger ones.
    if (std::fabs(gap - step) > 1e-9 * std::max(1.0, step)) return std::nullopt;
  }
  // Takes the middle, or the lower of two middles. 16280, 16282, 16281, 16283 sort to 16280 to
  // 16283; place (4 - 1) / 2 = 1 holds 16281, which was option 2.
  return values[(values.size() - 1) / 2].second;
}

// Whole occurrences only where the option starts or ends with a letter or
// digit: "24" is not in "240", nor "go" in "good".
bool writtenIn(std::u32string_view question, std::u32string_view option) {
  // Must come before the loop, which reads the option's first and last characters.
  if (option.empty()) return false;
  // Moving on by one character after a rejected hit also tries overlapping ones. In "240 ÷ 10" the
  // option "24" is found at 0 but is followed by "0", so it fails; "10" at 6 ends the question and
  // passes.
  for (auto at = question.find(option); at != std::u32string_view::npos;
       at = question.find(option, at + 1)) {
    std::size_t end = at + option.size();
    bool openStart =
        !isAsciiWordChar(option.front()) || at == 0 || !isAsciiWordChar(question[at - 1]);
    bool openEnd = !isAsciiWordChar(option.back()) || end == question.size() ||
                   !isAsciiWordChar(question[end]);
    if (openStart && openEnd) return true;
  }
  return false;
}

// Lower-cases the words so that a capital at the start of a sentence does not hide a shared stem.
// Whatever is not a Latin letter ends a word.
std::vector<std::u32string> latinWords(std::u32string_view text) {
  std::vector<std::u32string> words;
  std::u32string word;
  for (char32_t c : text) {
    if (isLatinLetter(c)) {
      word.push_back(c);
      continue;
    }
    if (!word.empty()) words.push_back(lowerCase(word));
    word.clear();
  }
  // A word that runs to the end of the text has no separator after it to store it.
  if (!word.empty()) words.push_back(lowerCase(word));
  return words;
}

// Two English words of one stem: "apple"/"apples", "leaf"/"leaves", "run"/"running".
bool sameStem(std::u32string_view a, std::u32string_view b) {
  std::size_t shorter = std::min(a.size(), b.size());
  if (shorter < 3) return false;
  std::size_t common = 0;
  while (common < shorter && a[common] == b[common]) ++common;
  // The shorter word may differ in its last letter at most. "leaf" and "leaves" share "lea": 3
  // letters, and 3 + 1 >= 4. "run" and "ran" share one letter and fail.
  return common >= 3 && common + 1 >= shorter;
}

bool sharesStem(std::u32string_view question, std::u32string_view option) {
  // Writing the bound as i + 1 keeps it right for an empty option, where size() - 1 would wrap
  // around.
  for (std::size_t i = 0; i + 1 < option.size(); ++i) {
    if (isHan(option[i]) && isHan(option[i + 1]) &&
        question.find(option.substr(i, 2)) != std::u32string_view::npos) {
      return true;
    }
  }
  auto asked = latinWords(question);
  for (const auto& word : latinWords(option)) {
    for (const auto& other : asked) {
      if (sameStem(word, other)) return true;
    }
  }
  return false;
}

bool hasBracket(std::u32string_view text) {
  return text.find_first_of(U"()（）[]【】《》") != std::u32string_view::npos;
}

// What follows an option's last number: its unit, empty for bare numbers and
// for options without numbers.
std::u32string unitOf(std::u32string_view text) {
  auto last = text.find_last_of(U"0123456789");
  if (last == std::u32string_view::npos) return {};
  return trim(text.substr(last + 1));
}

std::size_t charCount(std::u32string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char32_t c) { return !isWhiteSpace(c); }));
}

// Coarse length steps, so that near lengths fall together: 3 and 4 characters share a class, as do
// 5 to 8 and 9 to 16.
int lengthClass(std::size_t count) {
  if (count <= 2) return static_cast<int>(count);
  if (count <= 4) return 3;
  if (count <= 8) return 4;
  if (count <= 16) return 5;
  return 6;
}

// The one option whose value differs while all the others agree.
template <typename Value>
std::optional<std::size_t> oddOneOut(const std::vector<Value>& values) {
  // Of two differing values both would be the odd one. From three values on, two groups cannot
  // both have a single member, so the pick is unambiguous.
  if (values.size() < 3) return std::nullopt;
  std::map<Value, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < values.size(); ++i) groups[values[i]].push_back(i);
  if (groups.size() != 2) return std::nullopt;
  for (const auto& [value, members] : groups) {
    if (members.size() == 1) return members.front();
  }
  return std::nullopt;
}

template <typename Feature>
std::optional<std::size_t> oddBy(const std::vector<std::u32string>& options, Feature feature) {
  // The call inside decltype is not evaluated; it just names the feature's type, which std::map
  // must be able to order.
  std::vector<decltype(feature(options.front()))> values;
  for (const auto& option : options) values.push_back(feature(option));
  return oddOneOut(values);
}

// Runs from the more telling features to the plainer ones, and the first with an odd one out wins.
// The length class comes after the exact count because it helps where lengths scatter: 3, 4, 3 and
// 9 characters form three groups, but the classes 3, 3, 3 and 5 single out the last.
std::optional<std::size_t> oddShapePick(const std::vector<std::u32string>& options) {
  if (auto pick = oddBy(options, unitOf)) return pick;
  if (auto pick = oddBy(options, hasBracket)) return pick;
  if (auto pick = oddBy(options, [](const std::u32string& o) { return scriptOf(o); })) return pick;
  if (auto pick = oddBy(options, [](const std::u32string& o) {
        return std::count_if(o.begin(), o.end(), isDigit);
      })) {
    return pick;
  }
  if (auto pick = oddBy(options, charCount)) return pick;
  return oddBy(options, [](const std::u32string& o) { return lengthClass(charCount(o)); });
}

std::optional<std::size_t> onlyOne(const std::vector<std::u32string>& options,
                                   const std::function<bool(const std::u32string&)>& holds) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (!holds(options[i])) continue;
    // A second match makes the cue useless, so the search ends without a pick, just as it does
    // when nothing matches.
    if (found) return std::nullopt;
    found = i;
  }
  return found;
}

}  // namespace

const char* cueName(Cue cue) {
  switch (cue) {
    case Cue::numericRun:
      return "numeric run";
    case Cue::inQuestion:
      return "in question";
    case Cue::sharedStem:
      return "shared stem";
    case Cue::questionScript:
      return "question script";
    case Cue::oddShape:
      return "odd shape";
    case Cue::guess:
      return "guess";
  }
  // Reached only by a value outside the enumerators. The switch has no default, which lets
  // compilers warn when a new cue lacks a name.
  return "?";
}

BlindPick pickBlindly(const std::string& questionText, const std::vector<std::string>& optionTexts,
                      Random& random) {
  std::u32string question = toCodePoints(questionText);
  std::vector<std::u32string> options;
  // Trimming keeps the order and number of options, so an index into this list is valid for the
  // caller's list too.
  for (const auto& text : optionTexts) options.push_back(trim(toCodePoints(text)));

  if (auto pick = numericRunPick(options)) return {*pick, Cue::numericRun};
  if (auto pick =
          onlyOne(options, [&](const std::u32string& o) { return writtenIn(question, o); })) {
    return {*pick, Cue::inQuestion};
  }
  if (auto pick =
          onlyOne(options, [&](const std::u32string& o) { return sharesStem(question, o); })) {
    return {*pick, Cue::sharedStem};
  }
  auto asked = scriptsIn(question);
  if (auto pick =
          onlyOne(options, [&](const std::u32string& o) { return asked.count(scriptOf(o)) > 0; })) {
    return {*pick, Cue::questionScript};
  }
  if (auto pick = oddShapePick(options)) return {*pick, Cue::oddShape};
  // Random is consumed here alone, so items decided by a cue leave the sequence of guesses
  // untouched. The range includes both ends, hence the size less one.
  auto last = static_cast<long long>(options.size()) - 1;
  return {static_cast<std::size_t>(randInt(random, 0, last)), Cue::guess};
}

}  // namespace quillo::testing
