// The worded kinds in Chinese: a term, a list of terms and labelled values.
// A term is compared by the fill-in text key (grading.h), which already drops
// what carries no meaning; these readers add what a term's key may leave out
// and how several items are told apart.
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/grading.h"
#include "engine/kind_grading.h"
#include "engine/text.h"
#include "engine/typed_text.h"

namespace quillo {

namespace {

bool isAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// ---- term ----

// The text key of a term with the ellipsis of a paired connective left out,
// so that "只有……才……", "只有...才..." and "只有，才" read alike.
std::u32string termKey(std::u32string_view text) {
  std::u32string key = toCodePoints(fillInKey(toUtf8(text)));
  std::u32string out;
  out.reserve(key.size());
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == U'…') continue;
    if (key[i] == U'.' &&
        ((i + 1 < key.size() && key[i + 1] == U'.') || (!out.empty() && out.back() == U'.'))) {
      std::size_t end = i;
      while (end < key.size() && key[end] == U'.') ++end;
      i = end - 1;
      while (!out.empty() && out.back() == U'.') out.pop_back();
      continue;
    }
    out.push_back(key[i]);
  }
  return out;
}

// The texts that answer a term: the whole key; the term without its bracketed
// gloss ("倒像（上下左右颠倒）" is 倒像); and where the bracket holds only
// Latin letters, an abbreviation of the term, that alone ("HIV").
std::vector<std::u32string> termAnswers(std::u32string_view text) {
  std::u32string key = termKey(text);
  std::vector<std::u32string> answers{key};
  std::u32string core;
  std::vector<std::u32string> glosses;
  int depth = 0;
  for (char32_t c : key) {
    if (c == U'(') {
      if (depth++ == 0) glosses.emplace_back();
      continue;
    }
    if (c == U')' && depth > 0) {
      --depth;
      continue;
    }
    if (depth > 0) {
      glosses.back().push_back(c);
    } else {
      core.push_back(c);
    }
  }
  if (glosses.empty() || core.empty()) return answers;
  answers.push_back(core);
  const auto& gloss = glosses.front();
  bool abbreviation =
      glosses.size() == 1 && std::any_of(gloss.begin(), gloss.end(), isAsciiLetter) &&
      std::all_of(gloss.begin(), gloss.end(),
                  [](char32_t c) { return isAsciiLetter(c) || c == U' ' || c == U'-'; });
  if (abbreviation) answers.push_back(gloss);
  return answers;
}

// ---- list ----

bool isListSeparator(const std::u32string& text, std::size_t i) {
  char32_t c = text[i];
  if (c == U',' || c == U'、' || c == U';' || c == U'|') return true;
  // A space parts two Chinese items; inside "23 对" it is spacing.
  return c == U' ' && i > 0 && i + 1 < text.size() && isCjkIdeograph(text[i - 1]) &&
         isCjkIdeograph(text[i + 1]);
}

// The parts of a text between its separators, brackets kept whole.
std::vector<std::u32string> splitAtSeparators(const std::u32string& text) {
  std::vector<std::u32string> parts(1);
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c == U'(') ++depth;
    if (c == U')' && depth > 0) --depth;
    if (depth == 0 && isListSeparator(text, i)) {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(c);
  }
  std::erase_if(parts, [](const std::u32string& part) { return trim(part).empty(); });
  return parts;
}

// The part of normCodePoints a list reads: separators as typed, case folded.
std::u32string listText(std::string_view text) {
  std::u32string list = normCodePoints(foldTyped(text));
  // Set braces around the whole list are notation, not part of an item.
  if (list.size() >= 2 && list.front() == U'{' && list.back() == U'}') {
    list = normCodePoints(list.substr(1, list.size() - 2));
  }
  return list;
}

// The words that join two items inside a part: "公平和效率".
constexpr std::u32string_view JOINERS[] = {U"以及", U"和", U"与", U"及"};

std::size_t joinerAt(std::u32string_view text, std::size_t at) {
  for (auto joiner : JOINERS) {
    if (text.substr(at, joiner.size()) == joiner) return joiner.size();
  }
  return 0;
}

// A key's items: at its separators, or, for a key of one part, at the joiner
// words, "与" and "及" before "和", which more often is part of a word (和平).
std::vector<std::u32string> keyItems(std::string_view key) {
  auto parts = splitAtSeparators(listText(key));
  if (parts.size() != 1) return parts;
  for (std::u32string_view joiner : {U"以及", U"与", U"及", U"和"}) {
    std::vector<std::u32string> items;
    std::u32string_view rest = parts.front();
    for (auto at = rest.find(joiner, 1);
         at != std::u32string_view::npos && at + joiner.size() < rest.size();
         at = rest.find(joiner, 1)) {
      items.emplace_back(rest.substr(0, at));
      rest.remove_prefix(at + joiner.size());
    }
    if (items.empty()) continue;
    items.emplace_back(rest);
    return items;
  }
  return parts;
}

struct KeyItem {
  std::vector<std::u32string> answers;
};

// Which key item each of a part's items is, the items joined by joiner
// words ("公平和效率") or written together; an item no key item answers is -1.
std::vector<int> itemsOfPart(const std::u32string& part, const std::vector<KeyItem>& items) {
  std::u32string text = termKey(part);
  std::size_t n = text.size();
  constexpr std::size_t FIRST = std::u32string::npos;
  // after[at]: an item may start at `at`, after the item that ends there (or
  // first); item[end]: the start and key item of an item ending at `end`.
  struct Step {
    std::size_t start;
    int item;
  };
  std::vector<std::optional<std::size_t>> after(n + 1);
  std::vector<std::optional<Step>> item(n + 1);
  after[0] = FIRST;
  for (std::size_t at = 0; at <= n; ++at) {
    if (at > 0 && item[at]) {
      // The next item follows a joiner word or comes straight on ("魏蜀吴").
      if (!after[at]) after[at] = at;
      std::size_t joiner = joinerAt(text, at);
      if (joiner > 0 && !after[at + joiner]) after[at + joiner] = at;
    }
    if (!after[at]) continue;
    for (std::size_t k = 0; k < items.size(); ++k) {
      for (const auto& answer : items[k].answers) {
        if (answer.empty() || std::u32string_view(text).substr(at, answer.size()) != answer) {
          continue;
        }
        std::size_t end = at + answer.size();
        if (!item[end]) item[end] = Step{at, static_cast<int>(k)};
      }
    }
  }
  std::vector<int> found;
  if (n > 0 && item[n]) {
    for (std::size_t end = n; end != FIRST; end = *after[item[end]->start]) {
      found.push_back(item[end]->item);
    }
    std::reverse(found.begin(), found.end());
    return found;
  }
  // Not all of it answers: count its items for the reason.
  std::size_t start = 0;
  for (std::size_t at = 1; at < n; ++at) {
    if (std::size_t joiner = joinerAt(text, at); joiner > 0) {
      found.push_back(-1);
      start = at + joiner;
      at = start;
    }
  }
  if (start < n) found.push_back(-1);
  return found;
}

KindVerdict compareItems(const std::vector<int>& found, std::size_t expected, bool ordered) {
  if (found.size() != expected) return {KindOutcome::wrong, "count"};
  std::vector<int> sorted = found;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i)) return {};
  }
  if (ordered && !std::is_sorted(found.begin(), found.end())) {
    return {KindOutcome::wrong, "order"};
  }
  return {KindOutcome::right};
}

// ---- labelled values ----

struct Labelled {
  std::u32string label;  // its text key; empty for a bare value
  std::u32string value;
};

bool startsValue(char32_t c) {
  return (c >= U'0' && c <= U'9') || c == U'-' || c == U'−' || c == U'+' || c == U'.' ||
         c == U'√' || c == U'π';
}

// "鸡 3 只" is 鸡 and "3 只"; "x=1/2" is x and "1/2"; "3" is a bare value.
std::optional<Labelled> readLabelled(std::u32string part) {
  part = trim(part);
  std::size_t valueStart = part.find_first_of(U"=:");
  std::size_t labelEnd = valueStart;
  if (valueStart == std::u32string::npos) {
    valueStart = 0;
    while (valueStart < part.size() && !startsValue(part[valueStart])) ++valueStart;
    labelEnd = valueStart;
  } else {
    ++valueStart;
  }
  Labelled read{termKey(part.substr(0, labelEnd)), trim(part.substr(valueStart))};
  if (read.value.empty()) return std::nullopt;
  return read;
}

// The values of a labelled answer; a point's brackets are optional.
std::vector<std::u32string> labelledParts(std::string_view text, bool joinersSplit) {
  std::u32string folded = foldTyped(text);
  if (folded.size() >= 2 && folded.front() == U'(' && folded.back() == U')') {
    folded = folded.substr(1, folded.size() - 2);
  }
  std::vector<std::u32string> parts(1);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    char32_t c = folded[i];
    bool joiner = joinersSplit && (c == U'和' || c == U'与' || c == U'及');
    if (c == U',' || c == U'、' || c == U';' || joiner) {
      parts.emplace_back();
      continue;
    }
    parts.back().push_back(c);
  }
  return parts;
}

// One value against the key's: by the numeric kinds where they read it, by
// the fill-in text rules where neither does.
bool sameValue(const std::u32string& user, const std::u32string& key) {
  std::string userText = toUtf8(user);
  std::string keyText = toUtf8(key);
  KindVerdict quantity = gradeQuantity(userText, keyText);
  KindVerdict number = gradeNumber(userText, keyText, StatedKind{AnswerKind::number, {}});
  if (quantity.outcome == KindOutcome::right || number.outcome == KindOutcome::right) return true;
  if (quantity.outcome == KindOutcome::wrong || number.outcome == KindOutcome::wrong) return false;
  return isCorrect(userText, keyText);
}

}  // namespace

KindVerdict gradeTerm(std::string_view user, std::string_view key) {
  auto answers = termAnswers(foldTyped(key));
  if (answers.front().empty()) return {KindOutcome::keyUnreadable};
  if (isLongerThanAnAnswer(user)) return {};
  std::u32string typed = termKey(foldTyped(user));
  if (typed.empty()) return {};
  // The fill-in rules still hold: a count keyed with its measure word, "3 个",
  // is answered by its number.
  bool right =
      std::find(answers.begin(), answers.end(), typed) != answers.end() || isCorrect(user, key);
  return {right ? KindOutcome::right : KindOutcome::wrong};
}

KindVerdict gradeList(std::string_view user, std::string_view key, const StatedKind& stated,
                      bool orderFree) {
  std::vector<KeyItem> items;
  for (const auto& item : keyItems(key)) {
    items.push_back({termAnswers(item)});
    if (items.back().answers.front().empty()) return {KindOutcome::keyUnreadable};
  }
  if (items.empty()) return {KindOutcome::keyUnreadable};
  if (isLongerThanAnAnswer(user)) return {};
  std::vector<int> found;
  for (const auto& part : splitAtSeparators(listText(user))) {
    auto partItems = itemsOfPart(part, items);
    found.insert(found.end(), partItems.begin(), partItems.end());
  }
  if (found.empty()) return {};
  return compareItems(found, items.size(), stated.form == "ordered" && !orderFree);
}

KindVerdict gradeLabelled(std::string_view user, std::string_view key, bool orderFree) {
  std::vector<Labelled> keyValues;
  for (const auto& part : labelledParts(key, false)) {
    auto read = readLabelled(part);
    if (!read) return {KindOutcome::keyUnreadable};
    keyValues.push_back(std::move(*read));
  }
  if (isLongerThanAnAnswer(user)) return {};
  auto userParts = labelledParts(user, true);
  if (userParts.size() != keyValues.size()) return {KindOutcome::wrong, "count"};
  std::vector<bool> used(keyValues.size(), false);
  for (std::size_t i = 0; i < userParts.size(); ++i) {
    auto read = readLabelled(userParts[i]);
    if (!read) return {};
    // A labelled value answers the key's value of that label; a bare one the
    // key's value at its place, or any unused one where order is free.
    std::size_t match = keyValues.size();
    for (std::size_t k = 0; k < keyValues.size() && match == keyValues.size(); ++k) {
      bool candidate =
          read->label.empty() ? (orderFree || k == i) : read->label == keyValues[k].label;
      if (candidate && !used[k] && sameValue(read->value, keyValues[k].value)) match = k;
    }
    if (match == keyValues.size()) return {};
    used[match] = true;
  }
  return {KindOutcome::right};
}

}  // namespace quillo
