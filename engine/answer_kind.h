// What an answer is. A generator or table states it with every fill-in key,
// and grading reads the pupil's text as that kind and compares by meaning
// (see kind_grading.h); an item that states none is graded by text as before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillo {

enum class AnswerKind {
  text,        // no kind stated: compared as text after clean-up
  quantity,    // a value with an optional unit: "1.26×10⁵ J", "72 千米/时", "3 小时"
  percent,     // a percent: "12%"
  number,      // an exact number: "1/2", "2√6", "√3/3", "5π", "-3"
  expression,  // an algebraic expression: "3x + 2", "(x − 3)²"
  solutions,   // the roots of an equation: "x₁ = 0，x₂ = 6", "x = ±4"
  interval,    // a set of reals: "(−∞, −1) ∪ (1, +∞)", "x < −1 或 x > 1"
  labelled,    // named values: "鸡 3 只，兔 11 只", a point "(1/2, 0)"
  formula,     // a chemical formula or symbol, letter case meant: "CuO", "H₂SO₄"
  pinyin,      // a reading: "hào", "lǜ"
  english,     // English words or a sentence: "the tallest", "don't"
  term,        // a Chinese term, name or phrase: "罢黜百家，尊崇儒术"
  list,        // several items: "公平和效率", "广州、厦门、福州"
};

// A kind as items carry it: "kind" or "kind:form", where the form says what
// the question asks beyond the value:
//   number:fraction     a fraction (or integer), not a decimal
//   expression:factored a product of factors, fully factorised
//   expression:expanded a sum of terms, no brackets left
//   pinyin:toned        the tones are what is asked (多音字, 注音)
//   english:case        letter case is what is asked (大写/小写 forms)
//   list:ordered        the order is part of the answer
struct StatedKind {
  AnswerKind kind = AnswerKind::text;
  std::string form;
};

// What a kind text states, or nothing for an unknown kind or form. The
// empty text is the text kind.
std::optional<StatedKind> parseStatedKind(std::string_view text);

std::string_view answerKindName(AnswerKind kind);

}  // namespace quillo
