// English words and sentences: the words compared with every short form
// written out, the final mark optional, and letter case graded as a teacher
// does (a capital the key has must be typed).
#include <unicode/uchar.h>

#include <algorithm>
#include <vector>

#include "engine/engine_tables.h"
#include "engine/kind_grading.h"
#include "engine/text.h"
#include "engine/typed_text.h"

namespace quillo {

namespace {

struct ShortForm {
  std::u32string shortForm;  // lower case
  std::u32string fullForm;
};

const std::vector<ShortForm>& shortForms() {
  static const auto forms = [] {
    std::vector<ShortForm> list;
    for (const auto& row : CONTRACTIONS()) {
      list.push_back({lowerCase(toCodePoints(row.shortForm)), toCodePoints(row.fullForm)});
    }
    return list;
  }();
  return forms;
}

bool isWordCharacter(char32_t c) {
  return u_isalnum(static_cast<UChar32>(c)) != 0;
}

bool isUpper(char32_t c) {
  return u_isupper(static_cast<UChar32>(c)) != 0;
}

// The words and marks of an English answer, every short form written out
// ("Don't" is "Do", "not"), the final mark left out.
std::vector<std::u32string> englishTokens(std::string_view text) {
  std::u32string typed = foldTyped(text);
  dropFinalMarks(typed);
  std::vector<std::u32string> tokens;
  for (std::size_t i = 0; i < typed.size();) {
    if (typed[i] == U' ') {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < typed.size() && (isWordCharacter(typed[end]) ||
                                  ((typed[end] == U'\'' || typed[end] == U'-') && end > i &&
                                   end + 1 < typed.size() && isWordCharacter(typed[end + 1])))) {
      ++end;
    }
    if (end == i) end = i + 1;
    tokens.push_back(typed.substr(i, end - i));
    i = end;
  }
  std::vector<std::u32string> written;
  for (auto& token : tokens) {
    std::u32string lower = lowerCase(token);
    const auto& forms = shortForms();
    auto row = std::find_if(forms.begin(), forms.end(),
                            [&](const ShortForm& form) { return form.shortForm == lower; });
    if (row == forms.end()) {
      written.push_back(std::move(token));
      continue;
    }
    std::u32string full = row->fullForm;
    // The short form's first letter gives the case of the first word.
    if (isUpper(token.front())) {
      full[0] = static_cast<char32_t>(u_toupper(static_cast<UChar32>(full[0])));
    } else if (full[0] != U'I') {
      full[0] = static_cast<char32_t>(u_tolower(static_cast<UChar32>(full[0])));
    }
    std::size_t start = 0;
    for (std::size_t space = full.find(U' '); space != std::u32string::npos;
         start = space + 1, space = full.find(U' ', start)) {
      written.push_back(full.substr(start, space - start));
    }
    written.push_back(full.substr(start));
  }
  return written;
}

std::u32string joined(const std::vector<std::u32string>& tokens) {
  std::u32string text;
  for (const auto& token : tokens) {
    if (!text.empty()) text.push_back(U' ');
    text += token;
  }
  return text;
}

}  // namespace

KindVerdict gradeEnglish(std::string_view user, std::string_view key, const AnswerSpec& spec) {
  if (containsCjkIdeograph(key)) return {KindOutcome::keyUnreadable};
  std::u32string keyText = joined(englishTokens(key));
  if (std::none_of(keyText.begin(), keyText.end(),
                   [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)) != 0; })) {
    return {KindOutcome::keyUnreadable};
  }
  if (isLongerThanAnAnswer(user)) return {};
  std::u32string userText = joined(englishTokens(user));
  if (userText == keyText) return {KindOutcome::right};
  if (lowerCase(userText) != lowerCase(keyText) || userText.size() != keyText.size()) return {};
  if (spec.form == "case") return {KindOutcome::wrong, "letterCase"};
  // A capital the key has must be typed; a small letter may be a capital
  // only where it starts the answer, as a sentence does.
  bool first = true;
  for (std::size_t i = 0; i < keyText.size(); ++i) {
    if (!u_isalpha(static_cast<UChar32>(keyText[i]))) continue;
    bool sentenceStart = first && !isUpper(keyText[i]);
    first = false;
    if (userText[i] != keyText[i] && !sentenceStart) return {KindOutcome::wrong, "letterCase"};
  }
  return {KindOutcome::right};
}

}  // namespace quillo
