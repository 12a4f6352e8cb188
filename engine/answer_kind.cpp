/*
 * Translates between the kind texts that items carry and the AnswerKind values the program works
 * with. Two constant tables hold the vocabulary, one for kind names and one for the forms each
 * kind allows. Parsing splits a text at its first colon and looks the halves up in turn, while
 * naming a kind searches the first table the other way round.
 */
#include "engine/answer_kind.h"

#include <array>
#include <utility>

namespace quillo {

namespace {

// Both directions of lookup use this table, so a new AnswerKind needs a row here and a larger
// array size. Without its row the kind's name would not parse, and answerKindName would give
// "text" for it.
constexpr std::array<std::pair<AnswerKind, std::string_view>, 13> KIND_NAMES{{
    {AnswerKind::text, "text"},
    {AnswerKind::quantity, "quantity"},
    {AnswerKind::percent, "percent"},
    {AnswerKind::number, "number"},
    {AnswerKind::expression, "expression"},
    {AnswerKind::solutions, "solutions"},
    {AnswerKind::interval, "interval"},
    {AnswerKind::labelled, "labelled"},
    {AnswerKind::formula, "formula"},
    {AnswerKind::pinyin, "pinyin"},
    {AnswerKind::english, "english"},
    {AnswerKind::term, "term"},
    {AnswerKind::list, "list"},
}};

// One row for each allowed pair, so a kind with two forms has two rows, as expression does. A kind
// without a row accepts no form.
constexpr std::array<std::pair<AnswerKind, std::string_view>, 6> FORMS{{
    {AnswerKind::number, "fraction"},
    {AnswerKind::expression, "factored"},
    {AnswerKind::expression, "expanded"},
    {AnswerKind::pinyin, "toned"},
    {AnswerKind::english, "case"},
    {AnswerKind::list, "ordered"},
}};

}  // namespace

std::optional<StatedKind> parseStatedKind(std::string_view text) {
  if (text.empty()) return StatedKind{};
  // Without a colon, find gives npos and the name is the whole text. "number:fraction" splits into
  // "number" and, from position 7, "fraction".
  std::string_view name = text.substr(0, text.find(':'));
  std::string_view form =
      name.size() < text.size() ? text.substr(name.size() + 1) : std::string_view{};
  for (const auto& [kind, kindName] : KIND_NAMES) {
    if (kindName != name) continue;
    // A colon with nothing after it, as in "number:", also ends here and counts as the plain kind.
    if (form.empty()) return StatedKind{kind, {}};
    for (const auto& [formKind, formName] : FORMS) {
      if (formKind == kind && formName == form) return StatedKind{kind, std::string(form)};
    }
    // The kind is known but does not allow this form, as in "text:ordered"; the text is refused
    // and not reduced to its plain kind.
    return std::nullopt;
  }
  return std::nullopt;
}

std::string_view answerKindName(AnswerKind kind) {
  for (const auto& [entry, name] : KIND_NAMES) {
    if (entry == kind) return name;
  }
  // Reached only for a value that has no row in KIND_NAMES.
  return "text";
}

}  // namespace quillo
