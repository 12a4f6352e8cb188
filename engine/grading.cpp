#include "engine/grading.h"

#include <unicode/utf8.h>

#include <algorithm>

#include "engine/text.h"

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

// The bare-number rule: the answer's leading number alone counts when a unit
// or a glued sign follows it. Tails that carry digits of their own or start
// with a ratio, product or quotient sign are part of the value ("5 余 2",
// "1:500000", "3×10⁸ m/s"), so the leading number alone is not the answer.
bool bareNumberMatches(const std::u32string& user, const std::u32string& answer) {
  std::size_t i = 0;
  if (i < answer.size() && answer[i] == U'-') ++i;
  std::size_t runStart = i;
  bool digit = false;
  while (i < answer.size() && (isAsciiDigit(answer[i]) || answer[i] == U'.' || answer[i] == U'/')) {
    digit = digit || isAsciiDigit(answer[i]);
    ++i;
  }
  if (i == runStart || !digit) return false;
  std::u32string number = answer.substr(0, i);
  while (i < answer.size() && isWhiteSpace(answer[i])) ++i;
  std::u32string tail = answer.substr(i);
  if (tail.empty()) return false;
  if (std::any_of(tail.begin(), tail.end(), isAsciiDigit)) return false;
  char32_t first = tail.front();
  if (first == U':' || first == U'：' || first == U'×' || first == U'/' || first == U'÷') {
    return false;
  }
  return user == normCodePoints(number);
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

bool isCorrect(std::string_view user, std::string_view answer) {
  std::u32string u = normCodePoints(toCodePoints(user));
  std::u32string a = normCodePoints(toCodePoints(answer));
  if (u.empty()) return false;
  if (u == a) return true;
  if (isPinyinText(answer) && !hasTone(user) && looseLatin(toUtf8(u)) == looseLatin(toUtf8(a))) {
    return true;
  }
  return bareNumberMatches(u, a);
}

bool checkAnswer(const QuizItem& item, std::string_view user) {
  std::string normalized = norm(user);
  if (normalized.empty()) return false;
  if (item.type == "choice" || item.type == "judge") return normalized == norm(item.answer);
  return isCorrect(user, item.answer);
}

int starFor(double accuracy) {
  if (accuracy >= 0.9) return 3;
  if (accuracy >= 0.7) return 2;
  if (accuracy >= 0.5) return 1;
  return 0;
}

}  // namespace quillo
