// The kinds written in Latin letters besides English: a chemical formula and
// a pinyin reading. Each reads both the key and the pupil's text into one
// written form and compares those; letter case is meaning in a formula and
// never in pinyin.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "engine/text.h"
#include "engine/typed_text.h"

namespace quillo {

namespace {

bool isAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

std::u32string asciiLower(std::u32string text) {
  for (char32_t& c : text) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  }
  return text;
}

// ---- chemical formula ----

char32_t superscriptDigit(char32_t c) {
  switch (c) {
    case U'⁰':
      return U'0';
    case U'¹':
      return U'1';
    case U'²':
      return U'2';
    case U'³':
      return U'3';
    default:
      return c >= U'⁴' && c <= U'⁹' ? U'4' + (c - U'⁴') : 0;
  }
}

bool isBondDash(char32_t c) {
  return c == U'-' || c == U'—' || c == U'–' || c == U'―' || c == U'‐' || c == U'−';
}

bool isPositionWord(char32_t c) {
  return c == U'第' || c == U'周' || c == U'期' || c == U'族';
}

char32_t chineseDigit(char32_t c) {
  static constexpr std::u32string_view digits = U"零一二三四五六七八九";
  auto at = digits.find(c);
  return at == std::u32string_view::npos ? 0 : U'0' + static_cast<char32_t>(at);
}

int romanValue(char32_t c) {
  return c == U'I' ? 1 : c == U'V' ? 5 : c == U'X' ? 10 : 0;
}

// "Ⅱ" as "II", so that the numeral reads one way however it was typed.
std::u32string romanLetters(char32_t c) {
  static constexpr const char32_t* NUMERALS[] = {U"I",   U"II",   U"III", U"IV", U"V",  U"VI",
                                                 U"VII", U"VIII", U"IX",  U"X",  U"XI", U"XII"};
  if (c >= U'Ⅰ' && c <= U'Ⅻ') return NUMERALS[c - U'Ⅰ'];
  if (c >= U'ⅰ' && c <= U'ⅻ') return asciiLower(NUMERALS[c - U'ⅰ']);
  return std::u32string(1, c);
}

// A place in the periodic table, "第四周期ⅡA族": its numbers as digits
// ("第4周期2A族"), whichever numerals the pupil typed.
std::u32string periodAndGroupAsDigits(const std::u32string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (char32_t digit = chineseDigit(text[i])) {
      out.push_back(digit);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && romanValue(text[end]) != 0) ++end;
    bool startsRun = out.empty() || !isAsciiLetter(out.back());
    bool endsBeforeGroup =
        end < text.size() && (text[end] == U'A' || text[end] == U'B' || text[end] == U'族');
    if (end > i && startsRun && endsBeforeGroup) {
      int value = 0;
      for (std::size_t j = i; j < end; ++j) {
        int here = romanValue(text[j]);
        value += j + 1 < end && romanValue(text[j + 1]) > here ? -here : here;
      }
      for (char c : std::to_string(value)) out.push_back(static_cast<char32_t>(c));
      i = end - 1;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

// A group of the periodic table named alone: "ⅡA", "VIIA", "ⅢB".
bool isGroupName(const std::u32string& text) {
  std::size_t numeral = 0;
  while (numeral < text.size() && romanValue(text[numeral]) != 0) ++numeral;
  return numeral > 0 && numeral + 1 == text.size() && (text.back() == U'A' || text.back() == U'B');
}

// One written form of a formula: subscripts as plain digits, a charge as "^"
// with its digits and sign ("Fe³⁺", "Fe^3+" and "Fe3+" are "Fe^3+"), the bond
// dash as "-", a hydrate dot as "·", no spaces.
std::u32string formulaForm(std::string_view text) {
  std::u32string typed = foldTyped(text);
  dropFinalMarks(typed);
  std::u32string out;
  bool charged = false;
  bool inSuperscript = false;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char32_t c = typed[i];
    if (c >= U'₀' && c <= U'₉') c = U'0' + (c - U'₀');
    if (superscriptDigit(c) != 0 || c == U'⁺' || c == U'⁻') {
      if (!inSuperscript && (out.empty() || out.back() != U'^')) out.push_back(U'^');
      out.push_back(c == U'⁺' ? U'+' : c == U'⁻' ? U'-' : superscriptDigit(c));
      charged = true;
      inSuperscript = true;
      continue;
    }
    inSuperscript = false;
    if (c == U'^') {
      charged = true;
      if (out.empty() || out.back() != U'^') out.push_back(U'^');
      continue;
    }
    if (isBondDash(c)) c = U'-';
    if (c == U'*' || c == U'•' || c == U'∙' || c == U'⋅' || c == U'.') c = U'·';
    out += romanLetters(c);
  }
  // A charge typed plain at the end: "SO4 2-" or "SO42-" (a charge has one
  // digit) is "SO4^2-"; "Na+" is "Na^+".
  if (!charged && out.size() >= 2 && (out.back() == U'+' || out.back() == U'-')) {
    std::size_t sign = out.size() - 1;
    std::size_t start = sign;
    while (start > 0 && isAsciiDigit(out[start - 1])) --start;
    if (start > 0 && out[start - 1] == U' ') {
      out.erase(start - 1, 1);
      --start;
    } else if (start < sign) {
      start = sign - 1;
    }
    if (start > 0) out.insert(start, 1, U'^');
  }
  std::erase(out, U' ');
  if (out.find(U'族') != std::u32string::npos || out.find(U"周期") != std::u32string::npos ||
      isGroupName(out)) {
    out = periodAndGroupAsDigits(out);
  }
  return out;
}

bool isFormulaForm(const std::u32string& form) {
  if (form.empty()) return false;
  bool named = false;
  for (char32_t c : form) {
    if (isAsciiLetter(c) || c == U'族') {
      named = true;
    } else if (!isAsciiDigit(c) && !isPositionWord(c) &&
               std::u32string_view(U"()[]{}^+-=≡·").find(c) == std::u32string_view::npos) {
      return false;
    }
  }
  return named;
}

// ---- pinyin ----

struct TonedVowel {
  char32_t toned;
  char32_t plain;
  int tone;
};

const TonedVowel TONED_VOWELS[] = {
    {U'ā', U'a', 1}, {U'á', U'a', 2}, {U'ǎ', U'a', 3}, {U'à', U'a', 4}, {U'ē', U'e', 1},
    {U'é', U'e', 2}, {U'ě', U'e', 3}, {U'è', U'e', 4}, {U'ī', U'i', 1}, {U'í', U'i', 2},
    {U'ǐ', U'i', 3}, {U'ì', U'i', 4}, {U'ō', U'o', 1}, {U'ó', U'o', 2}, {U'ǒ', U'o', 3},
    {U'ò', U'o', 4}, {U'ū', U'u', 1}, {U'ú', U'u', 2}, {U'ǔ', U'u', 3}, {U'ù', U'u', 4},
    {U'ǖ', U'v', 1}, {U'ǘ', U'v', 2}, {U'ǚ', U'v', 3}, {U'ǜ', U'v', 4}, {U'ü', U'v', 0},
};

bool isPlainVowel(char32_t c) {
  return c == U'a' || c == U'e' || c == U'i' || c == U'o' || c == U'u' || c == U'v';
}

// A reading as letters (ü as v) and the tone each letter carries (0 for none).
struct PinyinReading {
  std::u32string letters;
  std::vector<int> tones;
  int toned = 0;  // how many syllables carry a tone
};

// Where a tone number goes in its syllable: on a or e, on the o of "ou",
// otherwise on the last vowel.
std::size_t toneVowelAt(const std::u32string& letters, std::size_t start) {
  std::u32string_view syllable = std::u32string_view(letters).substr(start);
  for (char32_t first : {U'a', U'e'}) {
    auto at = syllable.find(first);
    if (at != std::u32string_view::npos) return start + at;
  }
  auto ou = syllable.find(U"ou");
  if (ou != std::u32string_view::npos) return start + ou;
  for (std::size_t i = syllable.size(); i > 0; --i) {
    if (isPlainVowel(syllable[i - 1])) return start + i - 1;
  }
  return std::u32string::npos;
}

// Tone marks or tone numbers, syllables apart or together; nothing when the
// text is not a reading (or, for a key, holds a tone number).
std::optional<PinyinReading> readPinyin(std::string_view text, bool numbersAllowed) {
  PinyinReading reading;
  std::size_t syllableStart = 0;
  std::u32string typed = lowerCase(foldTyped(text));
  dropFinalMarks(typed);
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char32_t c = typed[i];
    if (c == U'u' && i + 1 < typed.size() && typed[i + 1] == U':') {
      c = U'v';
      ++i;
    }
    if (c >= U'a' && c <= U'z') {
      reading.letters.push_back(c);
      reading.tones.push_back(0);
      continue;
    }
    auto vowel = std::find_if(std::begin(TONED_VOWELS), std::end(TONED_VOWELS),
                              [c](const TonedVowel& v) { return v.toned == c; });
    if (vowel != std::end(TONED_VOWELS)) {
      reading.letters.push_back(vowel->plain);
      reading.tones.push_back(vowel->tone);
      if (vowel->tone != 0) ++reading.toned;
      continue;
    }
    if (c >= U'0' && c <= U'5' && numbersAllowed) {
      if (syllableStart >= reading.letters.size()) return std::nullopt;
      std::size_t at = toneVowelAt(reading.letters, syllableStart);
      if (at == std::u32string::npos) return std::nullopt;
      int tone = c == U'5' || c == U'0' ? 0 : static_cast<int>(c - U'0');
      if (tone != 0) {
        reading.tones[at] = tone;
        ++reading.toned;
      }
      syllableStart = reading.letters.size();
      continue;
    }
    if (c == U' ' || c == U'\'' || c == U'-' || c == U'·') {
      syllableStart = reading.letters.size();
      continue;
    }
    return std::nullopt;
  }
  if (reading.letters.empty()) return std::nullopt;
  return reading;
}

}  // namespace

KindVerdict gradeFormula(std::string_view user, std::string_view key) {
  std::u32string keyForm = formulaForm(key);
  if (!isFormulaForm(keyForm)) return {KindOutcome::keyUnreadable};
  if (isLongerThanAnAnswer(user)) return {};
  std::u32string userForm = formulaForm(user);
  if (userForm == keyForm) return {KindOutcome::right};
  // Typed in the wrong case, a numeral may not read as one ("iia" for ⅡA).
  std::string upper(user);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  if (asciiLower(userForm) == asciiLower(keyForm) || formulaForm(upper) == keyForm) {
    return {KindOutcome::wrong, "formulaCase"};
  }
  return {};
}

KindVerdict gradePinyin(std::string_view user, std::string_view key, const StatedKind& stated) {
  auto keyReading = readPinyin(key, false);
  if (!keyReading) return {KindOutcome::keyUnreadable};
  if (isLongerThanAnAnswer(user)) return {};
  auto userReading = readPinyin(user, true);
  if (!userReading) return {};
  bool sameLetters = userReading->letters == keyReading->letters;
  if (userReading->toned == 0) {
    // A key without a tone mark is read in the neutral tone (轻轻地 de), which
    // a toneless answer writes as it is.
    if (keyReading->toned == 0 && sameLetters) return {KindOutcome::right};
    if (stated.form == "toned") return {KindOutcome::wrong, sameLetters ? "tone" : ""};
    // Where the reading, not the tone, is asked, a toneless answer is the
    // fill-in pinyin rule.
    return {looseLatin(toUtf8(userReading->letters)) == looseLatin(key) ? KindOutcome::right
                                                                        : KindOutcome::wrong};
  }
  if (sameLetters && userReading->tones == keyReading->tones) return {KindOutcome::right};
  if (sameLetters && userReading->toned < keyReading->toned) return {KindOutcome::wrong, "tone"};
  return {};
}

}  // namespace quillo
