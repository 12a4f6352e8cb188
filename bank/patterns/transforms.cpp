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

template <typename T>
const T& pickOne(Random& random, const std::vector<T>& list) {
  return pick(random, list);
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

std::optional<QuizItem> factItem(const Source& source, Random& random) {
  const FactEntry& entry = *pickOne(random, source.facts);
  auto form = randInt(random, 1, 3);
  std::string text = entry.text;
  std::string answer = entry.a;
  QuizItem item = bankItem(source.subject, entry.src);
  // A row whose answer is missing from its sentence would leak or lose the
  // answer; such a row yields nothing rather than a broken question.
  auto at = text.find(answer);
  if (answer.empty() || at == std::string::npos) return std::nullopt;

  if (form == 1) {
    item.question = replaced(text, at, answer.size(), BLANK);
    item.answer = answer;
    item.accepted.assign(entry.alt.begin(), entry.alt.end());
    item.orderFree = entry.set;
    return item;
  }
  if (form == 2) return judgeItem(std::move(item), text, true, answer);

  std::vector<const std::string*> candidates;
  candidates.reserve(source.binding->pool.size());
  for (const auto& word : source.binding->pool) {
    // An accepted alternative would make the "false" statement true.
    bool alternative = std::find(entry.alt.begin(), entry.alt.end(), word) != entry.alt.end();
    if (word != answer && !alternative && text.find(word) == std::string::npos) {
      candidates.push_back(&word);
    }
  }
  if (candidates.empty()) return std::nullopt;
  const std::string& substitute = *pickOne(random, candidates);
  return judgeItem(std::move(item), replaced(text, at, answer.size(), substitute), false, answer);
}

std::string coupletSource(int grade) {
  return grade <= 6 ? "期末常考·古诗积累" : "中考必背·古诗文名句";
}

std::optional<QuizItem> coupletItem(const Source& source, Random& random) {
  const CoupletEntry& entry = *pickOne(random, source.couplets);
  auto form = randInt(random, 4, 7);
  std::string first = entry.a;
  std::string second = entry.b;
  QuizItem item = bankItem("chinese", coupletSource(entry.g));

  if (form == 4) {
    item.question = "“" + first + "”的下一句是什么？";
    item.answer = second;
    return item;
  }
  if (form == 5) {
    item.question = "“" + second + "”的上一句是什么？";
    item.answer = first;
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

QuizItem sentenceItem(const Source& source, Random& random) {
  const SentenceErrorEntry& entry = *pickOne(random, source.sentences);
  return judgeItem(bankItem("chinese", SENTENCE_ERROR_SOURCE), entry.text, !entry.wrong, entry.why);
}

std::optional<QuizItem> generatedItem(const Source& source, Random& random) {
  auto drawn = source.gen->gen(random);
  if (!drawn) return std::nullopt;
  drawn->subject = source.subject;
  drawn->source = source.gen->src;
  drawn->bank = true;
  return drawn;
}

}  // namespace

std::optional<QuizItem> drawFromSource(const Source& source, Random& random) {
  switch (source.kind) {
    case Source::Kind::gen:
      return generatedItem(source, random);
    case Source::Kind::fact:
      return factItem(source, random);
    case Source::Kind::poem:
      return coupletItem(source, random);
    case Source::Kind::bingju:
      return sentenceItem(source, random);
  }
  return std::nullopt;
}

}  // namespace quillo::bank
