/*
 * Text is converted between UTF-8 and code points here, and trimming, counting, lower-casing and
 * character tests work on either form. ICU's macros walk the bytes with a signed 32-bit index and
 * yield a negative value for an ill-formed sequence, which becomes U+FFFD where text is rebuilt.
 * Trimming and lower-casing try a quick path first and fall back to full decoding or to ICU's case
 * mapping when the text needs it.
 */
#include "engine/text.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace quillo {

namespace {

icu::UnicodeString toUnicode(std::u32string_view text) {
  return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                       static_cast<int32_t>(text.size()));
}

std::u32string fromUnicode(const icu::UnicodeString& text) {
  std::u32string out;
  // length() counts UTF-16 units, which is at least the number of code points.
  out.reserve(static_cast<std::size_t>(text.length()));
  for (int32_t i = 0; i < text.length();) {
    UChar32 c = text.char32At(i);
    out.push_back(static_cast<char32_t>(c));
    // char32At returns the same character for either half of a surrogate pair, so a step of one
    // would output characters above U+FFFF twice.
    i += U16_LENGTH(c);
  }
  return out;
}

}  // namespace

std::u32string toCodePoints(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // Ill-formed sequences become U+FFFD.
    out.push_back(c < 0 ? U'\uFFFD' : static_cast<char32_t>(c));
  }
  return out;
}

std::string toUtf8(std::u32string_view codePoints) {
  std::string out;
  // Three bytes suffice for code points up to U+FFFF, CJK ideographs of the basic plane included;
  // the string grows by itself if four-byte characters need more.
  out.reserve(codePoints.size() * 3);
  for (char32_t c : codePoints) {
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    bool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, static_cast<UChar32>(c), error);
    // Surrogates and values above U+10FFFF have no UTF-8 form, so the three bytes of U+FFFD stand
    // in for them.
    if (error) {
      out += "\xEF\xBF\xBD";
      continue;
    }
    out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
  }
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
  // Only the ends are decoded: most texts need no trimming at all.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  int32_t begin = 0;
  while (begin < length) {
    // `next` is a trial index: begin follows it only past white space, so the first character to
    // keep stays whole.
    int32_t next = begin;
    UChar32 c;
    U8_NEXT(bytes, next, length, c);
    if (c < 0 || !isWhiteSpace(static_cast<char32_t>(c))) break;
    begin = next;
  }
  int32_t end = length;
  while (end > begin) {
    int32_t previous = end;
    UChar32 c;
    // U8_PREV does not step back beyond `begin`, so the two scans cannot cross, and a text of
    // white space alone ends up empty.
    U8_PREV(bytes, begin, previous, c);
    if (c < 0 || !isWhiteSpace(static_cast<char32_t>(c))) break;
    end = previous;
  }
  std::string_view kept =
      text.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
  // Ill-formed input comes back repaired, as every other text helper returns it.
  for (int32_t i = begin; i < end;) {
    UChar32 c;
    U8_NEXT(bytes, i, end, c);
    // One ill-formed sequence sends the whole kept part through decoding and encoding; otherwise
    // its bytes are copied unchanged.
    if (c < 0) return toUtf8(toCodePoints(kept));
  }
  return std::string(kept);
}

std::size_t codePointLength(std::string_view text) {
  // Counted in place: every ill-formed sequence still counts as one U+FFFD.
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  std::size_t count = 0;
  for (int32_t i = 0; i < length; ++count) U8_FWD_1(bytes, i, length);
  return count;
}

namespace {

// Characters that have no case mapping and are common in answers: CJK text and
// punctuation, signs, super- and subscripts, full-width digits and punctuation.
bool isCaseless(char32_t c) {
  // Leaving a caseless character out costs only a trip through ICU, while listing one that has a
  // case mapping would leave it unconverted. The gaps U+FF21–U+FF3A and U+FF41–U+FF5A are the
  // full-width Latin letters.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0x2000 && c <= 0x209F) ||
         (c >= 0x2190 && c <= 0x23FF) || (c >= 0x25A0 && c <= 0x25FF) ||
         (c >= 0xFF01 && c <= 0xFF20) || (c >= 0xFF3B && c <= 0xFF40) ||
         (c >= 0xFF5B && c <= 0xFF65) || c == 0xB0 || c == 0xB2 || c == 0xB3 || c == 0xB7 ||
         c == 0xB9 || c == 0xD7 || c == 0xF7 || c == 0xFFFD;
}

}  // namespace

std::u32string lowerCase(std::u32string_view text) {
  std::u32string out(text);
  bool simple = true;
  for (char32_t& c : out) {
    if (c < 0x80) {
      if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    } else if (!isCaseless(c)) {
      // The half-converted copy is dropped and the original text is mapped as a whole, because a
      // full mapping can change the length or depend on neighbouring characters.
      simple = false;
      break;
    }
  }
  if (simple) return out;
  auto unicode = toUnicode(text);
  unicode.toLower(icu::Locale::getRoot());
  return fromUnicode(unicode);
}

bool containsCjkIdeograph(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    // The sign is tested before the cast, since an ill-formed sequence leaves c negative.
    if (c >= 0 && isCjkIdeograph(static_cast<char32_t>(c))) return true;
  }
  return false;
}

}  // namespace quillo
