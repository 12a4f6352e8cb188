// The numeric kinds: quantity, percent, exact number, expression, solution
// set and interval. Each reads the key and the pupil's text with one
// MathsReader (typed_maths.h) and compares values exactly with GiNaC.
#include <algorithm>
#include <cmath>

#include "engine/kind_grading.h"
#include "engine/text.h"
#include "engine/typed_maths.h"
#include "engine/unit_spellings.h"

namespace quillo {

namespace {

using GiNaC::ex;

// Longer texts are no answer a pupil types; reading them would only cost.
constexpr std::size_t MAX_ANSWER = 200;

constexpr KindVerdict RIGHT{KindOutcome::right};
constexpr KindVerdict WRONG{KindOutcome::wrong};
constexpr KindVerdict KEY_UNREADABLE{KindOutcome::keyUnreadable};

KindVerdict wrongBecause(std::string_view reason) {
  return {KindOutcome::wrong, reason};
}

bool isDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool isLatin(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
// The code points of ², ³ and ¹ lie apart from the run ⁰ to ⁹, so the range test alone would miss
// them.
bool isSuperscript(char32_t c) {
  return c == U'²' || c == U'³' || c == U'¹' || (c >= U'⁰' && c <= U'⁹') || c == U'⁻' || c == U'⁺';
}

std::u32string trimmed(std::u32string text) {
  return trim(std::u32string_view(text));
}

// The text folded and trimmed, "约" or "≈" before it dropped; nothing when it
// is too long to be an answer.
std::optional<std::u32string> prepared(std::string_view text) {
  // The limit counts code points, not UTF-8 bytes, so a Chinese answer gets as much room as a
  // Latin one.
  std::u32string points = toCodePoints(text);
  if (points.size() > MAX_ANSWER) return std::nullopt;
  std::u32string folded = trimmed(foldMathsText(points));
  for (std::u32string_view about : {U"大约", U"约", U"≈", U"≒"}) {
    if (folded.starts_with(about)) {
      folded = trimmed(folded.substr(about.size()));
      break;
    }
  }
  while (!folded.empty() && (folded.back() == U'。' || folded.back() == U'.')) folded.pop_back();
  // The result can be empty, for example when only "约" was typed. That is not the same as nothing,
  // so callers that look at the first or last character test for it.
  return folded;
}

// A label is one to six characters long: Latin or Greek letters, then either "(x)" or only digits,
// subscripts and underscores. "y", "x₁", "x_1" and "f(x)" pass; "2x" fails because no letter comes
// first, and "x1y" because a letter follows the digit.
bool isLabel(std::u32string_view text) {
  if (text.empty() || text.size() > 6) return false;
  std::size_t i = 0;
  while (i < text.size() && (isLatin(text[i]) || (text[i] >= U'α' && text[i] <= U'ω'))) ++i;
  if (i == 0) return false;
  if (text.substr(i) == U"(x)") return true;
  for (; i < text.size(); ++i) {
    if (!isDigit(text[i]) && !(text[i] >= U'₀' && text[i] <= U'₉') && text[i] != U'_') {
      return false;
    }
  }
  return true;
}

// "y = 3x + 2" → "3x + 2": a value named before it is still the value.
std::u32string withoutLabel(const std::u32string& text) {
  // Only a text with exactly one "=" loses its left side. "x=y=3" comes back whole, and so does
  // "1+2=3", whose left side is no label.
  std::size_t equals = text.find(U'=');
  if (equals == std::u32string::npos || text.find(U'=', equals + 1) != std::u32string::npos) {
    return text;
  }
  std::u32string label = trimmed(text.substr(0, equals));
  return isLabel(label) ? trimmed(text.substr(equals + 1)) : text;
}

// ---- quantity ----------------------------------------------------------

struct Quantity {
  // Already multiplied out when 万 or 亿 followed the number.
  ex value;
  // In the spelling of unitKey, so two units compare as plain text; empty when no unit was typed.
  std::u32string unit;
};

// A generous test for how far a number might reach; readQuantity then shortens the stretch until
// the reader accepts it. `before` is the last character that was not a space, or U'\0' at the
// start, so a leading sign is allowed.
bool mayContinueNumber(char32_t c, char32_t before) {
  if (isDigit(c) || c == U'.' || c == U' ' || c == U'*' || c == U'/' || c == U'^' || c == U'(' ||
      c == U')' || c == U'x' || c == U'X' || c == U'e' || c == U'E' || c == U'又' || c == U'√' ||
      c == U'π' || isSuperscript(c)) {
    return true;
  }
  // A sign only where it starts a number or an exponent: "3-5 米" is no value.
  return (c == U'-' || c == U'+') &&
         (before == U'\0' || before == U'e' || before == U'E' || before == U'^' || before == U'(' ||
          before == U'*' || before == U'/');
}

// A unit spelled one way: lower case, powers as superscripts, one product dot,
// and the spelling the unit table gives it.
std::u32string unitKey(std::u32string unit) {
  std::u32string out;
  for (std::size_t i = 0; i < unit.size(); ++i) {
    char32_t c = unit[i];
    if (c == U' ') continue;
    // Dropping "^" here leaves the digit directly behind its letter, where the next test raises
    // it: "m^2", "m2" and "m²" all become "m²".
    if (c == U'^' && i + 1 < unit.size() && (unit[i + 1] == U'2' || unit[i + 1] == U'3')) continue;
    if ((c == U'2' || c == U'3') && !out.empty() && isLatin(out.back())) {
      c = c == U'2' ? U'²' : U'³';
    }
    if (c == U'*' || (c == U'.' && !out.empty() && isLatin(out.back()))) c = U'·';
    out.push_back(c);
  }
  // The table is asked only after case, spaces and powers are settled. A unit it does not know
  // keeps this folded spelling and so still equals itself.
  out = lowerCase(out);
  if (auto canonical = canonicalUnit(out)) return std::u32string(*canonical);
  return out;
}

bool isUnitCharacter(char32_t c) {
  return isCjkIdeograph(c) || isLatin(c) || c == U'°' || c == U'℃' || c == U'%' || c == U'‰' ||
         c == U'Ω' || c == U'ω' || c == U'μ' || c == U'²' || c == U'³' || c == U'/' || c == U'·' ||
         c == U'*' || c == U'(' || c == U')' || c == U'^' || c == U'2' || c == U'3' || c == U'.' ||
         c == U' ' || c == U'′' || c == U'″';
}

// Whether a tail reads as a unit at all: Latin tails must be units the tables
// know ("3x" is an expression, "5 - i" a complex number).
bool isUnitTail(const std::u32string& unit) {
  // No tail at all is fine: a bare number is a quantity without a unit.
  if (unit.empty()) return true;
  if (!std::all_of(unit.begin(), unit.end(), isUnitCharacter)) return false;
  // A tail that opens with "/" or "." is the rest of a number the reader could not finish, not a
  // unit.
  if (unit.front() == U'/' || unit.front() == U'.') return false;
  // A digit is a unit's power (m2, m^3) or a further number ("5 余 2", "2 小时 30 分").
  for (std::size_t i = 0; i < unit.size(); ++i) {
    // Digits other than 2 and 3 have already failed isUnitCharacter; this decides whether those
    // two are powers. In "m2" the 2 follows a letter and stays, in "5 余 2" it follows a space and
    // the tail is refused.
    if (isDigit(unit[i]) && (i == 0 || !(isLatin(unit[i - 1]) || unit[i - 1] == U'^'))) {
      return false;
    }
  }
  std::u32string key = unitKey(unit);
  bool latin = std::any_of(unit.begin(), unit.end(), isLatin);
  bool chinese = std::any_of(unit.begin(), unit.end(), isCjkIdeograph);
  // The second lookup uses the tail as typed apart from case, with its spaces and "^", for
  // spellings that unitKey would change. Tails with Chinese characters or only signs such as "°"
  // skip the tables and pass.
  if (latin && !chinese) return isLatinUnit(key) || canonicalUnit(lowerCase(unit)).has_value();
  return true;
}

// Splits a text into number and unit in two passes: first take every character that could belong
// to a number, then give characters back from the right until the reader accepts what is left.
// Nothing is returned when no number can be read or the rest is no unit.
std::optional<Quantity> readQuantity(MathsReader& reader, std::string_view text) {
  auto points = prepared(text);
  if (!points || points->empty()) return std::nullopt;
  const std::u32string& all = *points;
  std::size_t end = 0;
  char32_t before = U'\0';
  while (end < all.size() && mayContinueNumber(all[end], before)) {
    // Spaces are not remembered, so in "3 -5" the sign is still judged by the 3 before it and ends
    // the number.
    if (all[end] != U' ') before = all[end];
    ++end;
  }
  // The longest readable number wins. For "5 (个)" the scan stops at "5 ("; if the reader refuses
  // that, "5" is tried and "(个)" becomes the tail.
  for (; end > 0; --end) {
    std::u32string number = trimmed(all.substr(0, end));
    if (number.empty()) return std::nullopt;
    auto reading = reader.read(number);
    if (!reading) continue;
    std::u32string unit = trimmed(all.substr(end));
    ex value = reading->value;
    // The multiplier belongs to the value, not the unit: "3万人" is 30000 with the unit 人, and so
    // equals "30000人".
    if (unit.starts_with(U"万")) {
      value *= 10000;
      unit = trimmed(unit.substr(1));
    } else if (unit.starts_with(U"亿")) {
      value *= 100000000;
      unit = trimmed(unit.substr(1));
    }
    // A bad tail ends the reading instead of trying a shorter number, since that would only push
    // digits of the number into the unit.
    if (!isUnitTail(unit)) return std::nullopt;
    return Quantity{value, unitKey(unit)};
  }
  return std::nullopt;
}

// 度 names an angle or a temperature as well as a kilowatt-hour.
bool sameUnit(const std::u32string& user, const std::u32string& key) {
  if (user == key) return true;
  // This leniency runs one way: the key must be in ° or ℃ and the pupil wrote 度. The word goes
  // through unitKey because the table may give it another spelling, which is the one `user` then
  // holds.
  bool degreeKey = key == U"°" || key == U"℃";
  return degreeKey && user == unitKey(U"度");
}

// ---- solution sets and intervals ----------------------------------------

bool isEmptySetWord(const std::u32string& text) {
  // The whole text must match, so a word with anything further beside it is read as a list of
  // roots instead.
  for (std::u32string_view word : {U"无解", U"方程无解", U"无实数解", U"无实数根", U"没有实数根",
                                   U"没有实数解", U"∅", U"空集", U"{}", U"Ø", U"ø"}) {
    if (text == word) return true;
  }
  return false;
}

bool isItemSeparator(char32_t c) {
  return c == U',' || c == U'、' || c == U';' || c == U'和' || c == U'或' || c == U'及' ||
         c == U'与';
}

bool endsItem(char32_t c) {
  return isDigit(c) || isLatin(c) || c == U')' || c == U'π' || isSuperscript(c) ||
         (c >= U'₀' && c <= U'₉');
}
// A sign does not start an item, so "3 - 2" stays one expression. The space in "x1=0 x2=6" does
// split, because 0 can end an item and x can start one.
bool startsItem(char32_t c) {
  return isDigit(c) || isLatin(c) || c == U'(' || c == U'π';
}

// The items of a list typed with any joining: commas, 和, 或, or a space
// between two values ("x1=0 x2=6").
std::vector<std::u32string> listItems(const std::u32string& text) {
  std::vector<std::u32string> items;
  std::u32string current;
  auto flush = [&] {
    std::u32string item = trimmed(current);
    // Empty items vanish, so doubled separators such as "1, 和 2" still give two items.
    if (!item.empty()) items.push_back(item);
    current.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (isItemSeparator(c)) {
      flush();
      continue;
    }
    if (c == U' ') {
      std::size_t next = i;
      while (next < text.size() && text[next] == U' ') ++next;
      std::u32string sofar = trimmed(current);
      if (!sofar.empty() && next < text.size() && endsItem(sofar.back()) &&
          startsItem(text[next])) {
        flush();
      }
      // Steps to the last space of the run, and the loop's own increment then moves to the next
      // character; the whole run counts as one space.
      i = next - 1;
      current.push_back(U' ');
      continue;
    }
    current.push_back(c);
  }
  flush();
  return items;
}

// The roots an item names: "x₁=x₂=3" → 3, "x=±4" → 4 and −4.
std::optional<std::vector<std::u32string>> rootTexts(const std::u32string& item) {
  std::u32string root = item;
  // Everything before the last "=" must be labels, each checked in turn. "x₁=x₂=3" passes, while
  // "2x=6" gives nothing because "2x" is an equation still to be solved.
  std::size_t equals = item.rfind(U'=');
  if (equals != std::u32string::npos) {
    std::u32string labels = item.substr(0, equals);
    std::size_t start = 0;
    // The test is <= so that an empty last label is looked at too; "=3" is refused that way.
    while (start <= labels.size()) {
      std::size_t stop = labels.find(U'=', start);
      if (stop == std::u32string::npos) stop = labels.size();
      if (!isLabel(trimmed(labels.substr(start, stop - start)))) return std::nullopt;
      start = stop + 1;
    }
    root = trimmed(item.substr(equals + 1));
  }
  for (std::u32string_view plusMinus : {U"±", U"+/-", U"+-"}) {
    std::size_t at = root.find(plusMinus);
    if (at == std::u32string::npos) continue;
    std::u32string rest = root.substr(at + plusMinus.size());
    // One ± gives two roots; a second one would leave open which signs go together, so the item is
    // refused.
    if (rest.find(U'±') != std::u32string::npos) return std::nullopt;
    // The text before the sign is kept on both sides: "2±√3" becomes "2+√3" and "2-√3", and "±4"
    // becomes "+4" and "-4".
    return std::vector<std::u32string>{root.substr(0, at) + U"+" + rest,
                                       root.substr(0, at) + U"-" + rest};
  }
  return std::vector<std::u32string>{root};
}

// Distinct roots, in no order; a double root counts once.
std::optional<std::vector<ex>> readRoots(MathsReader& reader, const std::u32string& text) {
  std::vector<ex> roots;
  // An empty list means "no solution" and is a valid reading; nothing means the text could not be
  // read. Callers must keep the two apart.
  if (isEmptySetWord(text)) return roots;
  auto items = listItems(text);
  if (items.empty()) return std::nullopt;
  for (const auto& item : items) {
    auto texts = rootTexts(item);
    if (!texts) return std::nullopt;
    for (const auto& rootText : *texts) {
      auto reading = reader.read(rootText);
      if (!reading) return std::nullopt;
      // Compared by value, not by text, so "1/2, 0.5" is one root when sameValue finds them equal.
      bool seen = std::any_of(roots.begin(), roots.end(),
                              [&](const ex& root) { return sameValue(root, reading->value); });
      if (!seen) roots.push_back(reading->value);
    }
  }
  return roots;
}

struct End {
  // −1 for −∞, +1 for +∞, 0 for a number.
  int infinite = 0;
  // Set only when `infinite` is 0; the exact value decides whether two ends are equal.
  ex value;
  // Serves only to put ends in order. Two different exact values can round to the same double, so
  // equality must not be taken from it.
  double approximate = 0;
  bool closed = false;
};

struct Piece {
  End low;
  End high;
};

// Infinite ends become ±HUGE_VAL, which lets finite and infinite ends be ordered with a plain <.
double placeOf(const End& end) {
  if (end.infinite != 0) return end.infinite * HUGE_VAL;
  return end.approximate;
}

bool sameEnd(const End& a, const End& b) {
  if (a.infinite != 0 || b.infinite != 0) return a.infinite == b.infinite;
  return sameValue(a.value, b.value);
}

std::optional<End> readEnd(MathsReader& reader, std::u32string text) {
  text = trimmed(text);
  End end;
  int sign = 1;
  std::u32string body = text;
  if (body.starts_with(U"-") || body.starts_with(U"+")) {
    // The sign is split off only to recognise "-∞" and "+∞"; a number is read below from the full
    // text, sign included.
    sign = body.front() == U'-' ? -1 : 1;
    body = trimmed(body.substr(1));
  }
  if (body == U"∞" || body == U"inf" || body == U"无穷" || body == U"无穷大") {
    end.infinite = sign;
    return end;
  }
  if (text == U"正无穷" || text == U"正无穷大") {
    end.infinite = 1;
    return end;
  }
  if (text == U"负无穷" || text == U"负无穷大") {
    end.infinite = -1;
    return end;
  }
  auto reading = reader.read(text);
  if (!reading) return std::nullopt;
  auto approximate = realApproximation(reading->value);
  // An end needs a place on the number line, or the pieces could not be sorted and merged.
  if (!approximate || !std::isfinite(*approximate)) return std::nullopt;
  end.value = reading->value;
  end.approximate = *approximate;
  // `closed` is still false here; the caller knows the bracket or relation and sets it.
  return end;
}

// "(−∞, −1) ∪ [1, 3]": intervals joined by ∪, U, 和, 或 or commas.
std::optional<std::vector<Piece>> readIntervalNotation(MathsReader& reader,
                                                       const std::u32string& text) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (true) {
    while (i < text.size() && (text[i] == U' ' || text[i] == U'∪' || text[i] == U'U' ||
                               text[i] == U'u' || isItemSeparator(text[i]))) {
      ++i;
    }
    if (i == text.size()) break;
    if (text[i] != U'(' && text[i] != U'[') return std::nullopt;
    Piece piece;
    piece.low.closed = text[i] == U'[';
    ++i;
    // Brackets inside an end are counted so that they do not close the interval. In "[1,(2+3))"
    // the first ")" only brings the depth back to 0 and the second closes the interval, leaving
    // "1" and "(2+3)" as the ends.
    int depth = 0;
    std::u32string parts[2];
    int part = 0;
    bool closed = false;
    for (; i < text.size(); ++i) {
      char32_t c = text[i];
      if (depth == 0 && c == U',' && part == 0) {
        part = 1;
        continue;
      }
      if (depth == 0 && (c == U')' || c == U']')) {
        piece.high.closed = c == U']';
        closed = true;
        ++i;
        break;
      }
      if (c == U'(' || c == U'[') ++depth;
      if (c == U')' || c == U']') --depth;
      parts[part].push_back(c);
    }
    // Both a closing bracket and a comma between two ends are required.
    if (!closed || part != 1) return std::nullopt;
    auto low = readEnd(reader, parts[0]);
    auto high = readEnd(reader, parts[1]);
    if (!low || !high) return std::nullopt;
    // The brackets were noted in `piece` while scanning. They must be copied over before the next
    // lines replace its ends with the ones just read.
    low->closed = piece.low.closed;
    high->closed = piece.high.closed;
    // An interval cannot begin at +∞ or finish at −∞.
    if (low->infinite > 0 || high->infinite < 0) return std::nullopt;
    piece.low = *low;
    piece.high = *high;
    pieces.push_back(piece);
  }
  if (pieces.empty()) return std::nullopt;
  return pieces;
}

bool isRelation(char32_t c) {
  return c == U'<' || c == U'>' || c == U'≤' || c == U'≥';
}

std::u32string foldRelations(const std::u32string& text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'⩽' || c == U'≦') c = U'≤';
    if (c == U'⩾' || c == U'≧') c = U'≥';
    // "<=" and ">=" shrink to one character, because readChain splits at every relation and would
    // otherwise leave the "=" in the next part.
    if ((c == U'<' || c == U'>') && i + 1 < text.size() && text[i + 1] == U'=') {
      c = c == U'<' ? U'≤' : U'≥';
      ++i;
    }
    out.push_back(c);
  }
  return out;
}

// "-1<x≤3", "x≥2", "3>x": one chain of relations around the variable.
std::optional<Piece> readChain(MathsReader& reader, const std::u32string& text) {
  // There is one part more than there are relations: "-1<x≤3" gives "-1", "x", "3" with "<" and
  // "≤".
  std::vector<std::u32string> parts(1);
  std::vector<char32_t> relations;
  for (char32_t c : text) {
    if (isRelation(c)) {
      relations.push_back(c);
      parts.emplace_back();
    } else {
      parts.back().push_back(c);
    }
  }
  for (auto& part : parts) part = trimmed(part);
  auto isVariable = [](const std::u32string& part) { return isLabel(part); };
  auto less = [](char32_t r) { return r == U'<' || r == U'≤'; };
  auto closedBy = [](char32_t r) { return r == U'≤' || r == U'≥'; };
  Piece piece;
  // The piece starts as the whole number line, and each bound replaces one end. "x≥2" therefore
  // keeps +∞ as its upper end, just as "[2,+∞)" does.
  piece.low.infinite = -1;
  piece.high.infinite = 1;
  auto bound = [&](const std::u32string& endText, bool upper, bool closed) {
    auto end = readEnd(reader, endText);
    // An inequality needs a number as its bound, so "x<∞" is not read.
    if (!end || end->infinite != 0) return false;
    end->closed = closed;
    (upper ? piece.high : piece.low) = *end;
    return true;
  };
  if (parts.size() == 2) {
    bool variableFirst = isVariable(parts[0]);
    // Exactly one side must be the variable; "1<2" and "x<y" are both refused.
    if (variableFirst == isVariable(parts[1])) return std::nullopt;
    const auto& value = variableFirst ? parts[1] : parts[0];
    // x < a puts a above; a < x puts a below.
    bool upper = less(relations[0]) == variableFirst;
    // For "3>x" the relation is not "less" and the variable is not first, so `upper` is true and 3
    // becomes the open upper end.
    if (!bound(value, upper, closedBy(relations[0]))) return std::nullopt;
    return piece;
  }
  if (parts.size() == 3 && isVariable(parts[1]) && !isVariable(parts[0]) && !isVariable(parts[2]) &&
      less(relations[0]) == less(relations[1])) {
    // "-1<x≤3" ascends, so -1 is the low end and 3 the high end. "3≥x>-1" descends, and the two
    // swap roles to give the same piece.
    bool ascending = less(relations[0]);
    if (!bound(parts[0], !ascending, closedBy(relations[0])) ||
        !bound(parts[2], ascending, closedBy(relations[1]))) {
      return std::nullopt;
    }
    return piece;
  }
  return std::nullopt;
}

// Takes the tighter end on each side. Where both ends are equal, the point belongs only if both
// pieces include it: x≥1 with x>1 starts open at 1. The result may have its low end above its high
// end; canonicalUnion drops such a piece.
Piece intersection(const Piece& a, const Piece& b) {
  Piece out = a;
  if (sameEnd(a.low, b.low)) {
    out.low.closed = a.low.closed && b.low.closed;
  } else if (placeOf(b.low) > placeOf(a.low)) {
    out.low = b.low;
  }
  if (sameEnd(a.high, b.high)) {
    out.high.closed = a.high.closed && b.high.closed;
  } else if (placeOf(b.high) < placeOf(a.high)) {
    out.high = b.high;
  }
  return out;
}

std::optional<std::vector<Piece>> readInequalities(MathsReader& reader,
                                                   const std::u32string& text) {
  std::vector<Piece> pieces;
  std::u32string current;
  auto flush = [&] {
    std::u32string item = trimmed(current);
    current.clear();
    // An empty item is skipped without failing, so "x<1, 或 x>3" still reads as two pieces; false
    // is kept for text that is no chain.
    if (item.empty()) return true;
    // "x>-1且x≤3": the chains joined by 且 hold together.
    std::optional<Piece> both;
    std::size_t start = 0;
    while (start <= item.size()) {
      // Without a further 且, find returns npos and min turns it into the end of the item, so the
      // last chain is handled like the others.
      std::size_t stop = std::min(item.find(U'且', start), item.size());
      auto piece = readChain(reader, trimmed(item.substr(start, stop - start)));
      if (!piece) return false;
      both = both ? intersection(*both, *piece) : *piece;
      start = stop + 1;
    }
    pieces.push_back(*both);
    return true;
  };
  for (char32_t c : text) {
    // A comma joins pieces as 或 does; only 且 narrows them.
    if (c == U'或' || c == U',' || c == U';' || c == U'∪') {
      if (!flush()) return std::nullopt;
    } else {
      current.push_back(c);
    }
  }
  if (!flush() || pieces.empty()) return std::nullopt;
  return pieces;
}

bool lowBefore(const End& a, const End& b) {
  // At the same place a closed end comes first, since it includes the point itself. Merging keeps
  // the low end of the earlier piece, so (1,3) with [1,2] correctly becomes [1,3).
  return placeOf(a) < placeOf(b) || (sameEnd(a, b) && a.closed && !b.closed);
}

// One union in one form: empty pieces dropped, pieces sorted, overlapping or
// touching pieces merged.
std::vector<Piece> canonicalUnion(std::vector<Piece> pieces) {
  std::erase_if(pieces, [](const Piece& piece) {
    // Equal ends hold a single number only when both are closed: [2,2] stays and (2,2] goes.
    if (sameEnd(piece.low, piece.high)) return !(piece.low.closed && piece.high.closed);
    return placeOf(piece.low) > placeOf(piece.high);
  });
  // The merge below compares each piece with the last merged one alone, which is enough only in
  // sorted order.
  std::sort(pieces.begin(), pieces.end(),
            [](const Piece& a, const Piece& b) { return lowBefore(a.low, b.low); });
  std::vector<Piece> merged;
  for (const auto& piece : pieces) {
    if (!merged.empty()) {
      Piece& last = merged.back();
      // Pieces that meet at a point join if either includes it: [1,2) and [2,3] become [1,3], but
      // (1,2) and (2,3) stay apart because 2 is missing.
      bool touching = sameEnd(last.high, piece.low) && (last.high.closed || piece.low.closed);
      if (touching || placeOf(piece.low) < placeOf(last.high)) {
        // The high end moves only outwards. At the same place a closed end wins, so [1,3) with
        // [2,3] ends closed at 3.
        bool extends = placeOf(piece.high) > placeOf(last.high) ||
                       (sameEnd(piece.high, last.high) && piece.high.closed);
        if (extends) last.high = piece.high;
        continue;
      }
    }
    merged.push_back(piece);
  }
  return merged;
}

// Brings every way of writing a set of numbers to one sorted, merged list, so that "x>1" and
// "(1,+∞)" compare piece by piece. An empty list is the empty set; nothing means unreadable.
std::optional<std::vector<Piece>> readUnion(MathsReader& reader, std::string_view text) {
  auto points = prepared(text);
  if (!points || points->empty()) return std::nullopt;
  std::u32string set = foldRelations(*points);
  if (set == U"R" || set == U"ℝ" || set == U"全体实数") {
    Piece all;
    all.low.infinite = -1;
    all.high.infinite = 1;
    return std::vector<Piece>{all};
  }
  // Must come before the brace test: "{}" is an empty set, but it has no bar and would be refused
  // there.
  if (isEmptySetWord(set)) return std::vector<Piece>{};
  // {x | x > 1}: the set-builder braces hold an inequality.
  if (set.starts_with(U"{") && set.ends_with(U"}")) {
    std::size_t bar = set.find(U'|');
    if (bar == std::u32string::npos) return std::nullopt;
    // Keeps what lies between the bar and the closing brace: "{x|x>1}" has 7 characters with the
    // bar at 2, so 3 characters from position 3 give "x>1".
    set = trimmed(set.substr(bar + 1, set.size() - bar - 2));
  }
  bool inequality = std::any_of(set.begin(), set.end(), isRelation);
  auto pieces = inequality ? readInequalities(reader, set) : readIntervalNotation(reader, set);
  if (!pieces) return std::nullopt;
  return canonicalUnion(*pieces);
}

}  // namespace

KindVerdict gradeQuantity(std::string_view user, std::string_view key) {
  // GiNaC is not thread-safe, so the lock comes before the reader and each value. Locals are
  // destroyed in reverse order, which keeps it held until the last of them is gone. The other
  // graders here do the same.
  std::lock_guard lock(mathsLock());
  MathsReader reader(Letters::numberOnly);
  auto expected = readQuantity(reader, key);
  // The key is read before the reply, so an unreadable key is reported as such whatever the pupil
  // typed.
  if (!expected) return KEY_UNREADABLE;
  auto given = readQuantity(reader, user);
  // Values are compared as written, without converting units: "100 cm" for "1 m" fails here and
  // never reaches the unit check.
  if (!given || !sameValue(given->value, expected->value)) return WRONG;
  // A unit counts against the pupil only when both sides have one.
  if (given->unit.empty() || expected->unit.empty()) return RIGHT;
  return sameUnit(given->unit, expected->unit) ? RIGHT : wrongBecause("unit");
}

KindVerdict gradePercent(std::string_view user, std::string_view key) {
  std::lock_guard lock(mathsLock());
  MathsReader reader(Letters::numberOnly);
  auto percentOf = [&reader](std::string_view text) -> std::optional<std::pair<ex, bool>> {
    auto points = prepared(text);
    if (!points || points->empty()) return std::nullopt;
    bool percent = points->back() == U'%';
    if (percent) points->pop_back();
    auto reading = reader.read(trimmed(*points));
    if (!reading) return std::nullopt;
    return std::pair{reading->value, percent};
  };
  auto expected = percentOf(key);
  // A key without "%" does not belong to this kind, even if its number can be read.
  if (!expected || !expected->second) return KEY_UNREADABLE;
  auto given = percentOf(user);
  if (!given) return WRONG;
  if (given->second) return sameValue(given->first, expected->first) ? RIGHT : WRONG;
  // For the key "25%", both "25" and "0.25" show the right number without its sign, the second
  // because 0.25 × 100 = 25. Both are wrong, but with the reason "percent".
  bool sameNumber =
      sameValue(given->first, expected->first) || sameValue(given->first * 100, expected->first);
  return sameNumber ? wrongBecause("percent") : WRONG;
}

KindVerdict gradeNumber(std::string_view user, std::string_view key, const StatedKind& stated) {
  std::lock_guard lock(mathsLock());
  MathsReader reader(Letters::numberOnly);
  auto keyText = prepared(key);
  if (!keyText) return KEY_UNREADABLE;
  auto expected = reader.read(withoutLabel(*keyText));
  if (!expected) return KEY_UNREADABLE;
  auto userText = prepared(user);
  if (!userText) return WRONG;
  auto given = reader.read(withoutLabel(*userText));
  if (!given || !sameValue(given->value, expected->value)) return WRONG;
  // A decimal is refused only if the question asks for a fraction and the key itself is not a
  // decimal.
  if (stated.form == "fraction" && given->decimal && !expected->decimal) {
    return wrongBecause("fraction");
  }
  // A key the reader marks as unsimplified excuses the same in the reply.
  if (given->unsimplified && !expected->unsimplified) return wrongBecause("simplify");
  return RIGHT;
}

KindVerdict gradeExpression(std::string_view user, std::string_view key, const StatedKind& stated) {
  std::lock_guard lock(mathsLock());
  // Letters are read as variables here, so replies are compared as algebraic expressions and not
  // only as numbers.
  MathsReader reader(Letters::variables);
  auto keyText = prepared(key);
  if (!keyText) return KEY_UNREADABLE;
  auto expected = reader.read(withoutLabel(*keyText));
  if (!expected) return KEY_UNREADABLE;
  auto userText = prepared(user);
  if (!userText) return WRONG;
  auto given = reader.read(withoutLabel(*userText));
  if (!given || !sameValue(given->value, expected->value)) return WRONG;
  // The form is checked only after the values agree, so a "factored" or "expanded" verdict means
  // the algebra itself was right.
  if (stated.form == "factored" && !isFullyFactored(*given)) {
    // A key the check itself would refuse asks only for a product.
    bool product = given->factors.size() > 1 || GiNaC::is_a<GiNaC::power>(given->value);
    // With a fully factored key the reply must be factored as far. With any other key, a product
    // or a power such as (x+1)^2 is enough.
    if (isFullyFactored(*expected) || !product) return wrongBecause("factored");
  }
  // Brackets around a sum are tolerated when the key keeps such a bracket too.
  if (stated.form == "expanded" && given->bracketedSum && !expected->bracketedSum) {
    return wrongBecause("expanded");
  }
  return RIGHT;
}

KindVerdict gradeSolutions(std::string_view user, std::string_view key) {
  std::lock_guard lock(mathsLock());
  MathsReader reader(Letters::variables);
  auto keyText = prepared(key);
  if (!keyText) return KEY_UNREADABLE;
  auto expected = readRoots(reader, *keyText);
  if (!expected) return KEY_UNREADABLE;
  auto userText = prepared(user);
  if (!userText) return WRONG;
  auto given = readRoots(reader, *userText);
  if (!given) return WRONG;
  auto within = [](const std::vector<ex>& some, const std::vector<ex>& all) {
    return std::all_of(some.begin(), some.end(), [&all](const ex& root) {
      return std::any_of(all.begin(), all.end(),
                         [&root](const ex& other) { return sameValue(root, other); });
    });
  };
  bool givenInExpected = within(*given, *expected);
  bool expectedInGiven = within(*expected, *given);
  // Each set lying within the other means the same roots, whatever their order.
  if (givenInExpected && expectedInGiven) return RIGHT;
  // One set inside the other means roots are missing or extra: "x=6" for the key "0, 6" gives
  // "count". A reply of 无解 is an empty set and lies within any other, so against a key with roots
  // it gives "count" as well.
  return givenInExpected || expectedInGiven ? wrongBecause("count") : WRONG;
}

KindVerdict gradeInterval(std::string_view user, std::string_view key) {
  std::lock_guard lock(mathsLock());
  MathsReader reader(Letters::numberOnly);
  auto expected = readUnion(reader, key);
  if (!expected) return KEY_UNREADABLE;
  auto given = readUnion(reader, user);
  // Both unions are already merged and sorted, so the same set has the same number of pieces and
  // they can be compared in step.
  if (!given || given->size() != expected->size()) return WRONG;
  bool bracketsDiffer = false;
  for (std::size_t i = 0; i < given->size(); ++i) {
    const Piece& a = (*given)[i];
    const Piece& b = (*expected)[i];
    // A different end is plainly wrong, even if an earlier piece differed only in a bracket;
    // "bracket" is reported only once all the ends agree.
    if (!sameEnd(a.low, b.low) || !sameEnd(a.high, b.high)) return WRONG;
    bracketsDiffer |= a.low.closed != b.low.closed || a.high.closed != b.high.closed;
  }
  return bracketsDiffer ? wrongBecause("bracket") : RIGHT;
}

}  // namespace quillo
