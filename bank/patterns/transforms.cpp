// Knowledge-form transforms: a fact becomes a fill-in, a true statement or a
// false statement with a substituted answer; a couplet asks for its next or
// previous line or states a true or false pairing; a sentence is judged for
// errors.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "bank/patterns/pattern_sources.h"

namespace quillo::bank {

namespace {

const std::string BLANK = "______";
const std::string RIGHT = "对";
const std::string WRONG = "错";
const std::string SENTENCE_ERROR_SOURCE = "中考高频·病句辨析";
// Poem lines are offered only among poem lines.
const std::string POEM_LINE_KIND = "诗句";

template <typename T>
const T& pickOne(Random& random, const std::vector<T>& list) {
  return pick(random, list);
}

// An entry not yet taken, now marked taken; nullptr when all are taken.
template <typename Entry>
const Entry* pickFresh(Random& random, const std::vector<const Entry*>& entries,
                       TakenEntries& taken) {
  std::vector<const Entry*> fresh;
  fresh.reserve(entries.size());
  for (const Entry* entry : entries) {
    if (!taken.count(entry)) fresh.push_back(entry);
  }
  if (fresh.empty()) return nullptr;
  const Entry* chosen = pickOne(random, fresh);
  taken.insert(chosen);
  return chosen;
}

template <typename Entry>
bool allTaken(const std::vector<const Entry*>& entries, const TakenEntries& taken) {
  return std::all_of(entries.begin(), entries.end(),
                     [&](const Entry* entry) { return taken.count(entry) > 0; });
}

std::string replaced(const std::string& text, std::size_t at, std::size_t length,
                     const std::string& with) {
  return text.substr(0, at) + with + text.substr(at + length);
}

QuizItem bankItem(const std::string& subject, const std::string& source) {
  QuizItem item;
  item.subject = subject;
  item.source = source;
  item.bank = true;
  return item;
}

QuizItem judgeItem(QuizItem item, std::string question, bool holds, std::string truth) {
  item.type = "judge";
  item.question = std::move(question);
  item.answer = holds ? RIGHT : WRONG;
  item.truth = std::move(truth);
  return item;
}

std::optional<QuizItem> factItem(const Source& source, Random& random, TakenEntries& taken) {
  const FactEntry* drawn = pickFresh(random, source.facts, taken);
  if (drawn == nullptr) return std::nullopt;
  const FactEntry& entry = *drawn;
  auto form = randInt(random, 1, 3);
  std::string text = entry.text;
  std::string answer = entry.a;
  QuizItem item = bankItem(source.subject, entry.src);
  // A row whose answer is missing from its sentence would leak or lose the
  // answer; such a row yields nothing rather than a broken question.
  auto at = text.find(answer);
  if (answer.empty() || at == std::string::npos) return std::nullopt;

  item.fact = entry.fact;
  // A wrong answer pupils give, else another answer of the row's kind, never
  // one the row accepts or already names.
  std::vector<std::string_view> substitutes;
  if (form == 3) {
    for (std::string_view slip : entry.slips) {
      if (text.find(slip) == std::string::npos) substitutes.push_back(slip);
    }
  }
  if (form == 3 && substitutes.empty() && *entry.kind != '\0') {
    for (const auto& other : source.binding->table) {
      std::string_view word = other.a;
      if (std::string_view(other.kind) != entry.kind || word == answer) continue;
      bool alternative = std::find(entry.alt.begin(), entry.alt.end(), word) != entry.alt.end();
      bool known = std::find(substitutes.begin(), substitutes.end(), word) != substitutes.end();
      if (!alternative && !known && text.find(word) == std::string::npos) {
        substitutes.push_back(word);
      }
    }
  }
  // A row that forms no false statement asks for its answer instead.
  if (form == 3 && substitutes.empty()) form = 1;

  if (form == 1) {
    item.question = replaced(text, at, answer.size(), BLANK);
    item.answer = answer;
    // Offered as a choice, the blank takes options of its kind only; a row
    // of no kind is its own kind and stays a fill-in.
    item.kind = *entry.kind != '\0' ? std::string("fact·") + entry.kind : text;
    item.accepted.assign(entry.alt.begin(), entry.alt.end());
    item.orderFree = entry.set;
    item.answerKind = factAnswerKind(entry);
    item.slips.assign(entry.slips.begin(), entry.slips.end());
    return item;
  }
  if (form == 2) return judgeItem(std::move(item), text, true, answer);

  std::string substitute(pickOne(random, substitutes));
  return judgeItem(std::move(item), replaced(text, at, answer.size(), substitute), false, answer);
}

std::string coupletSource(int grade) {
  return grade <= 6 ? "期末常考·古诗积累" : "中考必背·古诗文名句";
}

std::optional<QuizItem> coupletItem(const Source& source, Random& random, TakenEntries& taken) {
  const CoupletEntry* drawn = pickFresh(random, source.couplets, taken);
  if (drawn == nullptr) return std::nullopt;
  const CoupletEntry& entry = *drawn;
  auto form = randInt(random, 4, 7);
  std::string first = entry.a;
  std::string second = entry.b;
  QuizItem item = bankItem("chinese", coupletSource(entry.g));

  if (form == 4) {
    item.question = "“" + first + "”的下一句是什么？";
    item.answer = second;
    item.kind = POEM_LINE_KIND;
    item.answerKind = "term";
    return item;
  }
  if (form == 5) {
    item.question = "“" + second + "”的上一句是什么？";
    item.answer = first;
    item.kind = POEM_LINE_KIND;
    item.answerKind = "term";
    return item;
  }
  if (form == 6) {
    return judgeItem(std::move(item), "“" + first + "”的下一句是“" + second + "”。", true, second);
  }

  // A line that contains, or is contained in, the true line would make the
  // false statement ambiguous, so such lines are never substituted.
  std::vector<std::string_view> others;
  others.reserve(POEMS().size());
  for (const auto& other : POEMS()) {
    std::string_view line = other.b;
    if (line.find(second) == std::string_view::npos && second.find(line) == std::string::npos) {
      others.push_back(line);
    }
  }
  if (others.empty()) return std::nullopt;
  std::string substitute(pickOne(random, others));
  return judgeItem(std::move(item), "“" + first + "”的下一句是“" + substitute + "”。", false,
                   second);
}

std::optional<QuizItem> sentenceItem(const Source& source, Random& random, TakenEntries& taken) {
  const SentenceErrorEntry* drawn = pickFresh(random, source.sentences, taken);
  if (drawn == nullptr) return std::nullopt;
  const SentenceErrorEntry& entry = *drawn;
  return judgeItem(bankItem("chinese", SENTENCE_ERROR_SOURCE), entry.text, !entry.wrong, entry.why);
}

std::optional<QuizItem> generatedItem(const Source& source, Random& random) {
  auto drawn = source.gen->gen(random);
  if (!drawn) return std::nullopt;
  drawn->subject = source.subject;
  drawn->source = source.gen->src;
  drawn->bank = true;
  if (drawn->type.empty() && drawn->answerKind.empty()) drawn->answerKind = source.gen->answerKind;
  return drawn;
}

}  // namespace

std::string_view factAnswerKind(const FactEntry& entry) {
  if (*entry.answerKind != '\0') return entry.answerKind;
  return entry.set ? "list" : "term";
}

std::optional<QuizItem> drawFromSource(const Source& source, Random& random, TakenEntries& taken) {
  switch (source.kind) {
    case Source::Kind::gen:
      return generatedItem(source, random);
    case Source::Kind::fact:
      return factItem(source, random, taken);
    case Source::Kind::poem:
      return coupletItem(source, random, taken);
    case Source::Kind::bingju:
      return sentenceItem(source, random, taken);
  }
  return std::nullopt;
}

bool sourceExhausted(const Source& source, const TakenEntries& taken) {
  switch (source.kind) {
    case Source::Kind::gen:
      return false;
    case Source::Kind::fact:
      return allTaken(source.facts, taken);
    case Source::Kind::poem:
      return allTaken(source.couplets, taken);
    case Source::Kind::bingju:
      return allTaken(source.sentences, taken);
  }
  return true;
}

}  // namespace quillo::bank
