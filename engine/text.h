// Unicode text helpers shared by grading, forms and assembly. Texts are UTF-8;
// work that depends on characters is done on code points.
#pragma once

#include <string>
#include <string_view>

namespace quillo {

// Invalid UTF-8 sequences become U+FFFD.
std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

// The white-space set of grading: U+0009–U+000D, U+0020, U+00A0, U+1680,
// U+2000–U+200A, U+2028, U+2029, U+202F, U+205F, U+3000, U+FEFF.
bool isWhiteSpace(char32_t c);
// A CJK unified ideograph U+4E00–U+9FFF.
bool isCjkIdeograph(char32_t c);

std::u32string trim(std::u32string_view text);
std::string trim(std::string_view text);

std::size_t codePointLength(std::string_view text);

// Unicode default full lower-case mapping, independent of locale.
std::u32string lowerCase(std::u32string_view text);

bool containsCjkIdeograph(std::string_view text);

}  // namespace quillo
