/*
 * Makes text fit for a one-line terminal message by decoding it as UTF-8 and escaping what is
 * malformed or a control character.
 */
#include <unicode/utf8.h>

#include <iostream>

#include "cli/commands.h"

namespace quillo::cli {

namespace {

void appendEscaped(std::string& out, unsigned byte) {
  constexpr char HEX[] = "0123456789ABCDEF";
  out += "\\x";
  // The high four bits come first: 0x9B gives 9 and then B, written as \x9B.
  out += HEX[(byte >> 4) & 0xF];
  out += HEX[byte & 0xF];
}

}  // namespace

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c;
    // U8_NEXT moves i past the bytes it read and sets c negative when they are ill-formed, so
    // start is needed to find them again.
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      // A byte that is not UTF-8, such as a lone 0x9B, can start a terminal sequence.
      for (int32_t j = start; j < i; ++j) appendEscaped(out, bytes[j]);
    } else if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) {
      // The code point is escaped, not its bytes: U+0085 takes two bytes in UTF-8 but is written
      // as \x85.
      appendEscaped(out, static_cast<unsigned>(c));
    } else {
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  return out;
}

void printErrorLine(std::string_view text) {
  std::cerr << printable(text) << "\n";
}

}  // namespace quillo::cli
