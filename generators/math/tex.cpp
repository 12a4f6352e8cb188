#include "generators/math/tex.h"

#include <functional>
#include <optional>

#include "engine/text.h"

namespace quillo::math {

namespace {

// Text is rewritten as code points so that one character is one element.
using Text = std::u32string;

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isWordChar(char32_t c) {
  return isDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || c == U'_';
}
bool isCjk(char32_t c) {
  return c >= 0x4E00 && c <= 0x9FFF;
}

// A match found at a position: where it ends and what replaces it.
struct Match {
  std::size_t end;
  Text replacement;
};
using Matcher = std::function<std::optional<Match>(const Text&, std::size_t)>;

// Replaces every match, scanning left to right; matches never overlap and the
// replacement is not scanned again.
Text rewrite(const Text& text, const Matcher& matchAt) {
  Text out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    if (auto match = matchAt(text, pos)) {
      out += match->replacement;
      pos = match->end;
    } else {
      out.push_back(text[pos++]);
    }
  }
  return out;
}

Text replaceAll(const Text& text, const Text& from, const Text& to) {
  return rewrite(text, [&](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (t.compare(pos, from.size(), from) == 0) return Match{pos + from.size(), to};
    return std::nullopt;
  });
}

// The end of the run of characters satisfying `in` that starts at pos.
template <typename Predicate>
std::size_t runEnd(const Text& text, std::size_t pos, Predicate in) {
  while (pos < text.size() && in(text[pos])) ++pos;
  return pos;
}

// Digits at pos, or nothing when there are none.
std::optional<Text> digitsAt(const Text& text, std::size_t pos) {
  std::size_t end = runEnd(text, pos, isDigit);
  if (end == pos) return std::nullopt;
  return text.substr(pos, end - pos);
}

// A whole run of digits starting at pos; nothing inside a run. A pattern that
// starts with a digit run fails or succeeds alike at every position of the
// run, so trying only its start keeps a long run linear rather than quadratic.
std::optional<Text> digitRunAt(const Text& text, std::size_t pos) {
  if (pos > 0 && isDigit(text[pos - 1])) return std::nullopt;
  return digitsAt(text, pos);
}

bool literalAt(const Text& text, std::size_t pos, const Text& literal) {
  return text.compare(pos, literal.size(), literal) == 0;
}

// A run of script characters written as ASCII inside "^{…}" or "_{…}".
Text scriptRun(const Text& text, const Text& scriptDigits, char32_t scriptMinus,
               const Text& opener) {
  auto isScript = [&](char32_t c) {
    return c == scriptMinus || scriptDigits.find(c) != Text::npos;
  };
  return rewrite(text, [&](const Text& t, std::size_t pos) -> std::optional<Match> {
    std::size_t end = runEnd(t, pos, isScript);
    if (end == pos) return std::nullopt;
    Text plain;
    for (std::size_t i = pos; i < end; ++i) {
      plain.push_back(t[i] == scriptMinus ? U'-'
                                          : static_cast<char32_t>(U'0' + scriptDigits.find(t[i])));
    }
    return Match{end, opener + plain + U"}"};
  });
}

}  // namespace

std::string toTex(const std::string& input) {
  Text text = toCodePoints(input);

  // Braces first, so that the braces inserted below are not escaped.
  text = replaceAll(text, U"{", U"\\{");
  text = replaceAll(text, U"}", U"\\}");

  // An answer slot: four or more underscores.
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    std::size_t end = runEnd(t, pos, [](char32_t c) { return c == U'_'; });
    if (end - pos < 4) return std::nullopt;
    return Match{end, U"\\underline{\\hspace{2.5em}}"};
  });

  text = replaceAll(text, U"○", U"\\bigcirc ");
  text = replaceAll(text, U"≥", U"\\ge ");
  text = replaceAll(text, U"≤", U"\\le ");
  text = replaceAll(text, U"≠", U"\\ne ");
  text = replaceAll(text, U"±", U"\\pm ");
  text = replaceAll(text, U"∩", U"\\cap ");
  text = replaceAll(text, U"∪", U"\\cup ");
  // "~" is a tie in TeX; in "X ~ B(n, p)" it means "is distributed as".
  text = replaceAll(text, U"~", U"\\sim ");
  text = replaceAll(text, U"∞", U"\\infty ");
  text = replaceAll(text, U"%", U"\\%");
  text = replaceAll(text, U" 余 ", U" \\cdots\\cdots ");
  text = replaceAll(text, U"，", U",\\ ");
  text = replaceAll(text, U"×", U" \\times ");
  text = replaceAll(text, U"÷", U" \\div ");

  text = scriptRun(text, U"⁰¹²³⁴⁵⁶⁷⁸⁹", U'⁻', U"^{");
  text = scriptRun(text, U"₀₁₂₃₄₅₆₇₈₉", U'₋', U"_{");
  text = replaceAll(text, U"ₙ", U"_{n}");

  // Radicals go before plain fractions so that "√2/2" keeps its radical numerator.
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (t[pos] != U'∛') return std::nullopt;
    auto radicand = digitsAt(t, pos + 1);
    if (!radicand) return std::nullopt;
    return Match{pos + 1 + radicand->size(), U"\\sqrt[3]{" + *radicand + U"}"};
  });
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    auto coefficient = digitRunAt(t, pos);
    if (!coefficient) return std::nullopt;
    std::size_t root = pos + coefficient->size();
    if (!literalAt(t, root, U"√")) return std::nullopt;
    auto radicand = digitsAt(t, root + 1);
    if (!radicand) return std::nullopt;
    return Match{root + 1 + radicand->size(), *coefficient + U"\\sqrt{" + *radicand + U"}"};
  });
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (t[pos] != U'√') return std::nullopt;
    auto radicand = digitsAt(t, pos + 1);
    if (!radicand) return std::nullopt;
    std::size_t slash = pos + 1 + radicand->size();
    if (!literalAt(t, slash, U"/")) return std::nullopt;
    auto denominator = digitsAt(t, slash + 1);
    if (!denominator) return std::nullopt;
    return Match{slash + 1 + denominator->size(),
                 U"\\dfrac{\\sqrt{" + *radicand + U"}}{" + *denominator + U"}"};
  });
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    auto numerator = digitRunAt(t, pos);
    if (!numerator) return std::nullopt;
    std::size_t slash = pos + numerator->size();
    if (!literalAt(t, slash, U"/√")) return std::nullopt;
    auto radicand = digitsAt(t, slash + 2);
    if (!radicand) return std::nullopt;
    return Match{slash + 2 + radicand->size(),
                 U"\\dfrac{" + *numerator + U"}{\\sqrt{" + *radicand + U"}}"};
  });
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (t[pos] != U'√') return std::nullopt;
    auto radicand = digitsAt(t, pos + 1);
    if (!radicand) return std::nullopt;
    return Match{pos + 1 + radicand->size(), U"\\sqrt{" + *radicand + U"}"};
  });
  // A radical over a parenthesised expression: "√(x - 3)".
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (!literalAt(t, pos, U"√(")) return std::nullopt;
    std::size_t close = runEnd(t, pos + 2, [](char32_t c) { return c != U'(' && c != U')'; });
    if (close == pos + 2 || close >= t.size() || t[close] != U')') return std::nullopt;
    return Match{close + 1, U"\\sqrt{" + t.substr(pos + 2, close - pos - 2) + U"}"};
  });
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    auto numerator = digitRunAt(t, pos);
    if (!numerator) return std::nullopt;
    std::size_t slash = pos + numerator->size();
    if (!literalAt(t, slash, U"/")) return std::nullopt;
    auto denominator = digitsAt(t, slash + 1);
    if (!denominator) return std::nullopt;
    return Match{slash + 1 + denominator->size(),
                 U"\\dfrac{" + *numerator + U"}{" + *denominator + U"}"};
  });

  text = replaceAll(text, U"°", U"^{\\circ}");

  // Function names at the start of a word become TeX operators.
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (pos > 0 && isWordChar(t[pos - 1])) return std::nullopt;
    for (const Text name : {U"sin", U"cos", U"tan", U"log", U"lg", U"ln"}) {
      if (literalAt(t, pos, name)) return Match{pos + name.size(), U"\\" + name};
    }
    return std::nullopt;
  });

  // Chinese words are set upright in text boxes.
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    std::size_t end = runEnd(t, pos, isCjk);
    if (end == pos) return std::nullopt;
    return Match{end, U"\\text{" + t.substr(pos, end - pos) + U"}"};
  });

  // A parenthesised exponent: "^(2/3)".
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    if (!literalAt(t, pos, U"^(")) return std::nullopt;
    std::size_t close = runEnd(t, pos + 2, [](char32_t c) { return c != U'(' && c != U')'; });
    if (close == pos + 2 || close >= t.size() || t[close] != U')') return std::nullopt;
    return Match{close + 1, U"^{" + t.substr(pos + 2, close - pos - 2) + U"}"};
  });

  // A fraction in an exponent goes back to slash form; this must run after the
  // plain fractions above, which stacked it.
  text = rewrite(text, [](const Text& t, std::size_t pos) -> std::optional<Match> {
    const Text opener = U"^{\\dfrac{";
    if (!literalAt(t, pos, opener)) return std::nullopt;
    std::size_t at = pos + opener.size();
    auto numerator = digitsAt(t, at);
    if (!numerator) return std::nullopt;
    at += numerator->size();
    if (!literalAt(t, at, U"}{")) return std::nullopt;
    auto denominator = digitsAt(t, at + 2);
    if (!denominator) return std::nullopt;
    at += 2 + denominator->size();
    if (!literalAt(t, at, U"}}")) return std::nullopt;
    return Match{at + 2, U"^{" + *numerator + U"/" + *denominator + U"}"};
  });

  return toUtf8(text);
}

}  // namespace quillo::math
