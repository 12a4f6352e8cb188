#include "engine/grading.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <vector>

#include "engine/kind_grading.h"
#include "engine/text.h"
#include "engine/unit_spellings.h"

namespace quillo {

namespace {

struct ToneVowel {
  char32_t toned;
  char32_t plain;
};

// Lower- and upper-case tone vowels with their plain letters; ü and its tones type as v.
const ToneVowel TONE_MAP[] = {
    {U'ā', U'a'}, {U'á', U'a'}, {U'ǎ', U'a'}, {U'à', U'a'}, {U'ē', U'e'},
    {U'é', U'e'}, {U'ě', U'e'}, {U'è', U'e'}, {U'ī', U'i'}, {U'í', U'i'},
    {U'ǐ', U'i'}, {U'ì', U'i'}, {U'ō', U'o'}, {U'ó', U'o'}, {U'ǒ', U'o'},
    {U'ò', U'o'}, {U'ū', U'u'}, {U'ú', U'u'}, {U'ǔ', U'u'}, {U'ù', U'u'},
    {U'ǖ', U'v'}, {U'ǘ', U'v'}, {U'ǚ', U'v'}, {U'ǜ', U'v'}, {U'ü', U'v'},
};

const ToneVowel* toneVowel(char32_t c) {
  for (const auto& entry : TONE_MAP) {
    if (entry.toned == c) return &entry;
  }
  return nullptr;
}

bool isUpperToneVowel(char32_t c) {
  auto lower = lowerCase(std::u32string(1, c));
  return lower.size() == 1 && lower[0] != c && toneVowel(lower[0]) != nullptr;
}

char32_t foldPunctuation(char32_t c) {
  switch (c) {
    case U'（':
      return U'(';
    case U'）':
      return U')';
    case U'：':
    case U'∶':  // the ratio sign textbooks print
      return U':';
    case U'，':
    case U'、':
      return U',';
    case U'。':
    case U'．':
      return U'.';
    case U'？':
      return U'?';
    case U'！':
      return U'!';
    case U'\u2018':
    case U'\u2019':
      return U'\'';
    case U'\u201C':
    case U'\u201D':
      return U'"';
    default:
      return c;
  }
}

bool isFinalMark(char32_t c) {
  return c == U'.' || c == U'?' || c == U'!';
}
bool isAsciiDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}

bool isAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Letters of a word: Latin letters and pinyin tone vowels.
bool isWordLetter(char32_t c) {
  return isAsciiLetter(c) || toneVowel(c) != nullptr;
}

char32_t superscriptOf(char32_t c) {
  switch (c) {
    case U'0':
      return U'⁰';
    case U'1':
      return U'¹';
    case U'2':
      return U'²';
    case U'3':
      return U'³';
    case U'-':
      return U'⁻';
    default:
      return c >= U'4' && c <= U'9' ? static_cast<char32_t>(U'⁴' + (c - U'4')) : c;
  }
}

bool isDashLike(char32_t c) {
  return c == U'—' || c == U'–' || c == U'―' || c == U'~' || c == U'～' || c == U'－' || c == U'-';
}

bool isPhrasePunctuation(char32_t c) {
  return c == U',' || c == U';' || c == U'；' || c == U'·' || c == U'—';
}

// Where a leading number ends: an optional "-", then the whole run of ASCII
// digits, "." and "/"; 0 when the text does not start with a number.
std::size_t leadingNumberEnd(const std::u32string& text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == U'-') ++i;
  std::size_t runStart = i;
  bool digit = false;
  while (i < text.size() && (isAsciiDigit(text[i]) || text[i] == U'.' || text[i] == U'/')) {
    digit = digit || isAsciiDigit(text[i]);
    ++i;
  }
  return i == runStart || !digit ? 0 : i;
}

// Characters typed differently but meaning the same one: full-width ASCII
// from a Chinese input method, subscript digits (H2SO4 is H₂SO₄), case; book
// title marks carry nothing.
std::u32string foldCharacters(const std::u32string& normalised) {
  std::u32string text;
  text.reserve(normalised.size());
  for (char32_t c : normalised) {
    if (c >= 0xFF01 && c <= 0xFF5E && c != U'～' && c != U'－') c -= 0xFEE0;
    if (c == U'《' || c == U'》') continue;
    if (c >= U'₀' && c <= U'₉') c = U'0' + (c - U'₀');
    text.push_back(c);
  }
  return lowerCase(text);
}

// Signs typed in ASCII or in several ways, each read as one sign: "->" and
// "=>" as "→", "*" (and "x" before "10") as "×", "^8" as "⁸", the remainder
// forms as "余", the range and link dashes as "—".
std::u32string readSigns(const std::u32string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    char32_t next = i + 1 < text.size() ? text[i + 1] : U'\0';
    if ((c == U'-' || c == U'=') && next == U'>') {
      out.push_back(U'→');
      ++i;
      continue;
    }
    if (c == U'*') c = U'×';
    // "6.02x10^23": a letter x between a number and a power of ten is a times sign.
    if (c == U'x' && !out.empty() && isAsciiDigit(out.back()) &&
        std::u32string_view(text).substr(i + 1, 2) == U"10") {
      c = U'×';
    }
    // A power typed with "^": 10^8 → 10⁸, m^3 → m³.
    if (c == U'^' && (isAsciiDigit(next) ||
                      (next == U'-' && i + 2 < text.size() && isAsciiDigit(text[i + 2])))) {
      for (++i;
           i < text.size() && (isAsciiDigit(text[i]) || (text[i] == U'-' && out.back() != U'⁻'));
           ++i) {
        out.push_back(superscriptOf(text[i]));
      }
      --i;
      continue;
    }
    // The remainder sign between two numbers: 余, ……, …, ...
    if (!out.empty() && isAsciiDigit(out.back())) {
      std::size_t j = i;
      while (j < text.size() && text[j] == U' ') ++j;
      std::size_t k = j;
      if (k < text.size() && text[k] == U'余') {
        ++k;
      } else {
        while (k < text.size() && (text[k] == U'…' || text[k] == U'.')) ++k;
        if (k - j == 1 && text[j] == U'.') k = j;  // a decimal point, not a sign
      }
      if (k > j) {
        std::size_t l = k;
        while (l < text.size() && text[l] == U' ') ++l;
        if (l < text.size() && isAsciiDigit(text[l])) {
          out.push_back(U'余');
          i = l - 1;
          continue;
        }
      }
    }
    // A dash between words or after a unit sign is the range or link dash.
    if (isDashLike(c) && !out.empty()) {
      char32_t before = out.back();
      bool afterSign = !isAsciiDigit(before) && !isWordLetter(before) && before != U' ' &&
                       before != U'(' && before != U'=';
      if (c != U'-' || afterSign) {
        while (i + 1 < text.size() && isDashLike(text[i + 1])) ++i;
        if (!out.empty() && out.back() != U'—') out.push_back(U'—');
        continue;
      }
    }
    out.push_back(c);
  }
  return out;
}

// Spaces mean something only between two words or two numbers.
std::u32string dropLooseSpaces(const std::u32string& text) {
  std::u32string spaced;
  spaced.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == U' ' && !spaced.empty() && i + 1 < text.size()) {
      char32_t before = spaced.back();
      char32_t after = text[i + 1];
      bool words = isWordLetter(before) && isWordLetter(after);
      bool numbers = isAsciiDigit(before) && isAsciiDigit(after);
      if (!words && !numbers) continue;
    }
    spaced.push_back(text[i]);
  }
  return spaced;
}

// Punctuation inside a fixed phrase of Chinese words carries no meaning.
std::u32string dropPhrasePunctuation(const std::u32string& text) {
  std::u32string phrase;
  phrase.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isPhrasePunctuation(text[i]) && !phrase.empty() && isCjkIdeograph(phrase.back()) &&
        i + 1 < text.size() && isCjkIdeograph(text[i + 1])) {
      continue;
    }
    phrase.push_back(text[i]);
  }
  return phrase;
}

// One spelling per unit in a "number unit" answer.
std::u32string spellUnitOneWay(std::u32string text) {
  std::size_t numberEnd = leadingNumberEnd(text);
  if (numberEnd == 0 || numberEnd == text.size()) return text;
  auto canonical = canonicalUnit(std::u32string_view(text).substr(numberEnd));
  if (!canonical) return text;
  text.resize(numberEnd);
  text += *canonical;
  return text;
}

// The comparison key of a fill-in answer: the normalised text with every
// difference that carries no meaning removed, so that both sides can be
// compared as they are meant (see fillInKey in the header).
std::u32string fillInKeyOf(const std::u32string& normalised) {
  return spellUnitOneWay(
      dropPhrasePunctuation(dropLooseSpaces(readSigns(foldCharacters(normalised)))));
}

// The bare-number rule on two keys: the answer's leading number alone counts
// when a unit or a glued sign follows it. Tails that carry digits of their own,
// start with a ratio, product or quotient sign, a remainder, a further term, a
// variable, the imaginary unit, 万 or 亿 are part of the value ("5 余 2",
// "1:500000", "3×10⁸ m/s", "5 - i", "15x²", "3i", "4 万千米"), so the number
// alone is not the answer.
bool bareNumberMatches(const std::u32string& user, const std::u32string& answer) {
  std::size_t end = leadingNumberEnd(answer);
  if (end == 0 || end == answer.size()) return false;
  std::u32string tail = answer.substr(end);
  if (std::any_of(tail.begin(), tail.end(), isAsciiDigit)) return false;
  char32_t first = tail.front();
  if (first == U':' || first == U'×' || first == U'/' || first == U'÷' || first == U'余' ||
      first == U'万' || first == U'亿' || first == U'—' || first == U'+' || first == U'-') {
    return false;
  }
  if (isAsciiLetter(first) && !isLatinUnit(tail)) return false;
  return user == answer.substr(0, end);
}

// The items of an answer that names a set, in any order: split at commas,
// semicolons and spaces, each item keyed, then sorted.
std::vector<std::u32string> setItems(std::u32string normalised) {
  // Set braces around the whole answer are notation, not an item.
  if (normalised.size() >= 2 && normalised.front() == U'{' && normalised.back() == U'}') {
    normalised = normalised.substr(1, normalised.size() - 2);
  }
  std::vector<std::u32string> items;
  std::u32string current;
  auto flush = [&] {
    if (!current.empty()) items.push_back(fillInKeyOf(current));
    current.clear();
  };
  for (char32_t c : normalised) {
    if (c == U',' || c == U';' || c == U'；' || c == U' ') {
      flush();
    } else {
      current.push_back(c);
    }
  }
  flush();
  std::sort(items.begin(), items.end());
  return items;
}

}  // namespace

std::u32string normCodePoints(std::u32string_view text) {
  std::u32string trimmed = trim(text);
  std::u32string collapsed;
  collapsed.reserve(trimmed.size());
  bool inSpace = false;
  for (char32_t c : trimmed) {
    if (isWhiteSpace(c)) {
      inSpace = true;
      continue;
    }
    if (inSpace) collapsed.push_back(U' ');
    inSpace = false;
    collapsed.push_back(foldPunctuation(c));
  }
  std::u32string lowered = lowerCase(collapsed);
  std::size_t end = lowered.size();
  while (end > 0 && isFinalMark(lowered[end - 1])) --end;
  // A text made only of final marks keeps them.
  if (end == 0) return lowered;
  lowered.resize(end);
  return lowered;
}

std::string norm(std::string_view text) {
  return toUtf8(normCodePoints(toCodePoints(text)));
}

bool hasTone(std::string_view text) {
  // Tone vowels are never ASCII, so ASCII bytes need no decoding.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    if (bytes[i] < 0x80) {
      ++i;
      continue;
    }
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c >= 0 && toneVowel(static_cast<char32_t>(c)) != nullptr) return true;
  }
  return false;
}

bool isPinyinText(std::string_view text) {
  auto codePoints = toCodePoints(text);
  if (codePoints.empty()) return false;
  return std::all_of(codePoints.begin(), codePoints.end(), [](char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || toneVowel(c) != nullptr ||
           isUpperToneVowel(c) || isWhiteSpace(c) || c == U'\'' || c == U'\u2019' || c == U':' ||
           c == U'-';
  });
}

std::string looseLatin(std::string_view text) {
  std::u32string key;
  for (char32_t c : normCodePoints(toCodePoints(text))) {
    if (const auto* vowel = toneVowel(c)) c = vowel->plain;
    if (isWhiteSpace(c) || c == U'\'' || c == U':' || c == U'-') continue;
    key.push_back(c);
  }
  return toUtf8(key);
}

std::string fillInKey(std::string_view text) {
  return toUtf8(fillInKeyOf(normCodePoints(toCodePoints(text))));
}

bool isCorrect(std::string_view user, std::string_view answer) {
  std::u32string u = normCodePoints(toCodePoints(user));
  std::u32string a = normCodePoints(toCodePoints(answer));
  if (u.empty()) return false;
  if (u == a) return true;
  if (isPinyinText(answer) && !hasTone(user) && looseLatin(toUtf8(u)) == looseLatin(toUtf8(a))) {
    return true;
  }
  std::u32string userKey = fillInKeyOf(u);
  std::u32string answerKey = fillInKeyOf(a);
  if (!userKey.empty() && userKey == answerKey) return true;
  return bareNumberMatches(userKey, answerKey);
}

bool isSameSet(std::string_view user, std::string_view answer) {
  auto userItems = setItems(normCodePoints(toCodePoints(user)));
  return !userItems.empty() && userItems == setItems(normCodePoints(toCodePoints(answer)));
}

namespace {

bool isCorrectByText(const QuizItem& item, std::string_view user, std::string_view key) {
  return isCorrect(user, key) || (item.orderFree && key == item.answer && isSameSet(user, key));
}

}  // namespace

Verdict gradeAnswer(const QuizItem& item, std::string_view user) {
  std::string normalized = norm(user);
  if (normalized.empty()) return {};
  if (item.type == "choice" || item.type == "judge") return {normalized == norm(item.answer), {}};
  auto stated = parseStatedKind(item.answerKind);
  std::string_view reason;
  std::vector<std::string_view> keys{item.answer};
  keys.insert(keys.end(), item.accepted.begin(), item.accepted.end());
  for (std::string_view key : keys) {
    KindVerdict verdict{KindOutcome::keyUnreadable};
    if (stated) verdict = gradeByKind(*stated, user, key, item.orderFree);
    if (verdict.outcome == KindOutcome::keyUnreadable) {
      if (isCorrectByText(item, user, key)) return {true, {}};
      continue;
    }
    if (verdict.outcome == KindOutcome::right) return {true, {}};
    if (reason.empty()) reason = verdict.reason;
  }
  return {false, std::string(reasonText(reason))};
}

bool checkAnswer(const QuizItem& item, std::string_view user) {
  return gradeAnswer(item, user).correct;
}

int starFor(double accuracy) {
  if (accuracy >= 0.9) return 3;
  if (accuracy >= 0.7) return 2;
  if (accuracy >= 0.5) return 1;
  return 0;
}

}  // namespace quillo
