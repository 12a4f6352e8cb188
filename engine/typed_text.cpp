/*
 * Turns typed UTF-8 into code points that can be compared: the text is composed first, then folded
 * character by character while white space is collapsed in the same pass. Stripping final marks is
 * a separate step that knows only the ASCII marks, so it belongs after folding.
 */
#include "engine/typed_text.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "engine/text.h"

namespace quillo {

namespace {

char32_t foldTypedCharacter(char32_t c) {
  // These forms follow ASCII order at a fixed distance, so one subtraction serves: U+FF08 becomes
  // U+0028, "(".
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  switch (c) {
    case U'\u3000':
      return U' ';
    case U'。':
      return U'.';
    case U'\u2018':
    case U'\u2019':
    case U'\u201B':
    case U'\u2032':
    case U'`':
    case U'\u00B4':
      return U'\'';
    case U'\u201C':
    case U'\u201D':
    case U'\u2033':
      return U'"';
    default:
      return c;
  }
}

// Composed characters, so that a tone mark typed as a combining accent is the
// toned vowel.
std::u32string composed(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  // Without a normaliser the text goes on uncomposed rather than being lost.
  if (U_FAILURE(status) || nfc == nullptr) return toCodePoints(text);
  icu::UnicodeString source = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  icu::UnicodeString result = nfc->normalize(source, status);
  if (U_FAILURE(status)) return toCodePoints(text);
  std::string utf8;
  result.toUTF8String(utf8);
  return toCodePoints(utf8);
}

}  // namespace

std::u32string foldTyped(std::string_view text) {
  std::u32string out;
  bool inSpace = false;
  for (char32_t c : composed(text)) {
    c = foldTypedCharacter(c);
    if (isWhiteSpace(c)) {
      inSpace = true;
      continue;
    }
    // A space waits for the next visible character, so both ends come out trimmed: "  a  b " gives
    // "a b".
    if (inSpace && !out.empty()) out.push_back(U' ');
    inSpace = false;
    out.push_back(c);
  }
  return out;
}

void dropFinalMarks(std::u32string& text) {
  // Spaces share the loop with the marks, so "ok ! ." shrinks to "ok"; a text of marks alone
  // becomes empty.
  while (!text.empty() && (text.back() == U'.' || text.back() == U'!' || text.back() == U'?' ||
                           text.back() == U' ')) {
    text.pop_back();
  }
}

bool isLongerThanAnAnswer(std::string_view text) {
  // Bytes bound code points from above; only a long text needs counting.
  return text.size() > LONGEST_TYPED_ANSWER && codePointLength(text) > LONGEST_TYPED_ANSWER;
}

}  // namespace quillo
