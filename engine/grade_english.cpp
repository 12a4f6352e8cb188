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

struct SentenceWord {
  std::u32string word;
  bool startsSentence;
};

bool isSentenceMark(const std::u32string& token) {
  return token == U"." || token == U"!" || token == U"?";
}

bool isInnerMark(const std::u32string& token) {
  return isSentenceMark(token) || token == U"," || token == U";";
}

// The words of an answer without the marks between them, each knowing
// whether it opens a sentence.
std::vector<SentenceWord> sentenceWords(const std::vector<std::u32string>& tokens) {
  std::vector<SentenceWord> words;
  bool start = true;
  for (const auto& token : tokens) {
    if (isInnerMark(token)) {
      start = start || isSentenceMark(token);
      continue;
    }
    words.push_back({token, start});
    start = false;
  }
  return words;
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

KindVerdict gradeEnglish(std::string_view user, std::string_view key, const StatedKind& stated) {
  if (containsCjkIdeograph(key)) return {KindOutcome::keyUnreadable};
  auto keyTokens = englishTokens(key);
  std::u32string keyText = joined(keyTokens);
  if (std::none_of(keyText.begin(), keyText.end(),
                   [](char32_t c) { return u_isalpha(static_cast<UChar32>(c)) != 0; })) {
    return {KindOutcome::keyUnreadable};
  }
  if (isLongerThanAnAnswer(user)) return {};
  auto userTokens = englishTokens(user);
  if (joined(userTokens) == keyText) return {KindOutcome::right};
  // Inside a reply the marks between words carry no meaning a pupil is asked
  // for ("Nice to meet you, too" = "Nice to meet you too"); a word that starts
  // one of the key's sentences may take either case of its first letter.
  std::vector<SentenceWord> keyWords = sentenceWords(keyTokens);
  std::vector<SentenceWord> userWords = sentenceWords(userTokens);
  if (keyWords.size() != userWords.size()) return {};
  bool sameLetters = true;
  for (std::size_t i = 0; i < keyWords.size(); ++i) {
    sameLetters = sameLetters && lowerCase(keyWords[i].word) == lowerCase(userWords[i].word);
  }
  if (!sameLetters) return {};
  for (std::size_t i = 0; i < keyWords.size(); ++i) {
    const std::u32string& want = keyWords[i].word;
    const std::u32string& typed = userWords[i].word;
    if (typed == want) continue;
    if (stated.form == "case") return {KindOutcome::wrong, "letterCase"};
    bool firstLetterOnly = typed.substr(1) == want.substr(1);
    // "I" is a capital wherever it stands.
    // A one-word key's capital is the word's own (Monday, O), not a sentence's.
    bool freeStart = keyWords[i].startsSentence && want != U"I" && keyWords.size() > 1;
    // A small letter of the key may be a capital where the answer starts.
    bool answerStart = i == 0 && !isUpper(want.front());
    if (!(firstLetterOnly && (freeStart || answerStart))) return {KindOutcome::wrong, "letterCase"};
  }
  return {KindOutcome::right};
}

}  // namespace quillo
