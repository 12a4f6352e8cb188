#include "engine/text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace quillo {

namespace {

icu::UnicodeString toUnicode(std::u32string_view text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

std::u32string fromUnicode(const icu::UnicodeString& text) {
  std::u32string out;
  out.reserve(static_cast<std::size_t>(text.length()));
  for (int32_t i = 0; i < text.length();) {
    UChar32 c = text.char32At(i);
    out.push_back(static_cast<char32_t>(c));
    i += U16_LENGTH(c);
  }
  return out;
}

}  // namespace

std::u32string toCodePoints(std::string_view text) {
  // ICU replaces ill-formed sequences with U+FFFD.
  auto unicode = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  return fromUnicode(unicode);
}

std::string toUtf8(std::u32string_view codePoints) {
  std::string out;
  toUnicode(codePoints).toUTF8String(out);
  return out;
}

bool isWhiteSpace(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000 || c == 0xFEFF;
}

bool isCjkIdeograph(char32_t c) {
  return c >= 0x4E00 && c <= 0x9FFF;
}

std::u32string trim(std::u32string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isWhiteSpace(text[begin])) ++begin;
  while (end > begin && isWhiteSpace(text[end - 1])) --end;
  return std::u32string(text.substr(begin, end - begin));
}

std::string trim(std::string_view text) {
  return toUtf8(trim(toCodePoints(text)));
}

std::size_t codePointLength(std::string_view text) {
  return toCodePoints(text).size();
}

std::u32string lowerCase(std::u32string_view text) {
  auto unicode = toUnicode(text);
  unicode.toLower(icu::Locale::getRoot());
  return fromUnicode(unicode);
}

bool containsCjkIdeograph(std::string_view text) {
  for (char32_t c : toCodePoints(text)) {
    if (isCjkIdeograph(c)) return true;
  }
  return false;
}

}  // namespace quillo
