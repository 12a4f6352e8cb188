#include "generators/math/display_parts.h"

#include <optional>

#include "engine/text.h"
#include "generators/math/tex.h"

namespace quillo::math {

namespace {

using Text = std::u32string;

bool isIdeograph(char32_t c) {
  return c >= 0x4E00 && c <= 0x9FFF;
}

// Characters of the running text: ideographs, CJK and full-width punctuation
// and the quotation marks, dashes and ellipsis used with them.
bool isProse(char32_t c) {
  if (isIdeograph(c)) return true;
  if (c >= 0x3000 && c <= 0x303F) return true;
  if (c >= 0xFF01 && c <= 0xFF0F) return true;  // full-width ！（）， etc.
  if (c >= 0xFF1A && c <= 0xFF20) return true;  // full-width ：；？ etc.
  for (char32_t mark : U"“”‘’…—·?!") {
    if (c == mark) return true;
  }
  return false;
}

bool isSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

const Text SUPERSCRIPT_DIGITS = U"⁰¹²³⁴⁵⁶⁷⁸⁹";

// Units of measure written with Latin letters; in a quantity they are set
// upright, never as variables.
bool isUnitName(const Text& name) {
  for (const Text unit : {U"mm", U"cm", U"dm", U"m",   U"km", U"mg", U"g",  U"kg",  U"t",
                          U"mL", U"L",  U"s",  U"min", U"h",  U"N",  U"Pa", U"kPa", U"J",
                          U"kJ", U"W",  U"kW", U"kWh", U"V",  U"A",  U"Ω",  U"Hz",  U"℃"}) {
    if (name == unit) return true;
  }
  return false;
}

// A unit such as "cm", "cm²" or "kg/m³" as TeX with upright letters, or
// nothing when the text is no unit. `scripted` tells whether it has a power.
std::optional<Text> unitTex(const Text& unit, bool& scripted) {
  Text tex;
  std::size_t start = 0;
  scripted = false;
  while (start <= unit.size()) {
    std::size_t slash = unit.find(U'/', start);
    std::size_t end = slash == Text::npos ? unit.size() : slash;
    std::size_t letters = end;
    while (letters > start && SUPERSCRIPT_DIGITS.find(unit[letters - 1]) != Text::npos) --letters;
    if (!isUnitName(unit.substr(start, letters - start))) return std::nullopt;
    if (start > 0) tex += U"/";
    tex += U"\\mathrm{" + unit.substr(start, letters - start) + U"}";
    if (letters < end) {
      scripted = true;
      tex += U"^{";
      for (std::size_t i = letters; i < end; ++i) {
        tex.push_back(static_cast<char32_t>(U'0' + SUPERSCRIPT_DIGITS.find(unit[i])));
      }
      tex += U"}";
    }
    if (slash == Text::npos) break;
    start = slash + 1;
  }
  return tex;
}

bool isPlainNumber(const Text& text) {
  if (text.empty()) return false;
  for (char32_t c : text) {
    if (!((c >= U'0' && c <= U'9') || c == U'.' || c == U'-')) return false;
  }
  return true;
}

// A formula written in the plain notation that reads the same in the text's
// own font (a bare number, a percentage, an angle) stays text; anything with
// an operator, a fraction, a script, a radical or a letter is typeset.
bool needsTypesetting(const Text& formula) {
  for (char32_t c : formula) {
    bool plain = (c >= U'0' && c <= U'9') || c == U'.' || c == U'%' || c == U'°' || c == U'-' ||
                 c == U'−' || c == U':' || isSpace(c);
    if (!plain) return true;
  }
  return false;
}

// Whether the question reads as a sentence: it ends as one, or it has words
// beyond a leading instruction such as "计算：".
bool isSentence(const Text& question) {
  if (question.empty()) return false;
  char32_t last = question.back();
  if (last == U'？' || last == U'。' || last == U'?') return true;
  std::size_t start = 0;
  std::size_t colon = question.find(U'：');
  if (colon != Text::npos) {
    bool label = true;
    for (std::size_t i = 0; i < colon; ++i) label = label && isIdeograph(question[i]);
    if (label) start = colon + 1;
  }
  for (std::size_t i = start; i < question.size(); ++i) {
    if (isIdeograph(question[i])) return true;
  }
  return false;
}

// A quantity "3 cm" stays text; one whose unit has a power, "16 cm²", is
// typeset with the unit upright.
std::optional<DisplayPart> quantityTex(const Text& formula) {
  std::size_t space = formula.rfind(U' ');
  if (space == Text::npos || !isPlainNumber(formula.substr(0, space))) return std::nullopt;
  bool scripted = false;
  auto unit = unitTex(formula.substr(space + 1), scripted);
  if (!unit) return std::nullopt;
  if (!scripted) return DisplayPart{false, toUtf8(formula)};
  return DisplayPart{true, toUtf8(formula.substr(0, space) + U"\\ " + *unit)};
}

void appendPart(std::vector<DisplayPart>& parts, bool isTex, const std::string& content) {
  if (content.empty()) return;
  if (!isTex && !parts.empty() && !parts.back().isTex) {
    parts.back().content += content;
  } else {
    parts.push_back({isTex, content});
  }
}

// Cuts a sentence into runs of prose and runs of formula; spaces around a
// formula stay with the text so that the formula itself is trimmed.
std::vector<DisplayPart> splitSentence(const Text& sentence) {
  std::vector<DisplayPart> parts;
  std::size_t pos = 0;
  while (pos < sentence.size()) {
    std::size_t end = pos;
    if (isProse(sentence[pos]) || isSpace(sentence[pos])) {
      while (end < sentence.size() && (isProse(sentence[end]) || isSpace(sentence[end]))) ++end;
      appendPart(parts, false, toUtf8(sentence.substr(pos, end - pos)));
    } else {
      while (end < sentence.size() && !isProse(sentence[end])) ++end;
      std::size_t formulaEnd = end;
      while (formulaEnd > pos && isSpace(sentence[formulaEnd - 1])) --formulaEnd;
      Text formula = sentence.substr(pos, formulaEnd - pos);
      if (auto quantity = quantityTex(formula)) {
        appendPart(parts, quantity->isTex, quantity->content);
      } else if (needsTypesetting(formula)) {
        appendPart(parts, true, toTex(toUtf8(formula)));
      } else {
        appendPart(parts, false, toUtf8(formula));
      }
      appendPart(parts, false, toUtf8(sentence.substr(formulaEnd, end - formulaEnd)));
    }
    pos = end;
  }
  return parts;
}

}  // namespace

DisplayParts displayParts(const std::string& question) {
  Text text = toCodePoints(question);
  if (isSentence(text)) return {splitSentence(text), false};
  bool hasSlot = question.find('=') != std::string::npos || question.find("○") != std::string::npos;
  std::string display = hasSlot ? question : question + " = ____";
  return {{{true, toTex(display)}}, !hasSlot};
}

}  // namespace quillo::math
