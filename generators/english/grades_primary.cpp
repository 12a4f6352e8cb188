// Generators of grades 1 to 6: vocabulary, letters, spelling, be, pronouns,
// time prepositions and the word forms of the shared rules.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/text.h"
#include "generators/english/english_generators.h"
#include "generators/english/english_tables.h"
#include "generators/shared/english_tables.h"
#include "generators/shared/english_word_forms.h"

namespace quillo::english {

namespace {

std::string letterAt(long long index) {
  return std::string(1, static_cast<char>('A' + index));
}

std::vector<std::string> categoryNames() {
  std::vector<std::string> names;
  for (const auto& row : CATEGORIES()) {
    if (names.empty() || names.back() != row.category) names.emplace_back(row.category);
  }
  return names;
}

std::vector<std::string> wordsOf(const std::string& category) {
  std::vector<std::string> words;
  for (const auto& row : CATEGORIES()) {
    if (category == row.category) words.emplace_back(row.word);
  }
  return words;
}

// The adjectives of the comparison list, the long ones only when asked, then
// the irregular ones drilled in primary school.
std::vector<std::string> comparisonDraw(bool withLong) {
  std::vector<std::string> words;
  for (const auto& row : COMPARE_WORDS()) {
    if (withLong || !row.takesMore) words.emplace_back(row.word);
  }
  // "far" is left out: farther and further are both right.
  for (const char* word : {"good", "bad", "well", "many", "much", "little"})
    words.emplace_back(word);
  return words;
}

}  // namespace

std::vector<std::string> sensesOf(std::string_view meaning) {
  std::vector<std::string> senses;
  std::string sense;
  for (char32_t c : toCodePoints(meaning)) {
    if (c == U'/' || c == U'，' || c == U'；') {
      senses.push_back(std::move(sense));
      sense.clear();
    } else {
      sense += toUtf8(std::u32string(1, c));
    }
  }
  senses.push_back(std::move(sense));
  if (senses.size() == 1) return {};
  return senses;
}

RawProblem translate(Random& random, std::span<const VocabRow> vocabulary) {
  const auto& row = pick(random, vocabulary);
  if (coin(random)) return {"“" + std::string(row.meaning) + "”的英语单词是", row.word};
  RawProblem problem{"“" + std::string(row.word) + "”的中文意思是", row.meaning,
                     sensesOf(row.meaning)};
  problem.answerKind = "term";
  return problem;
}

// A word with several gaps is answered gap by gap, in order.
RawProblem spell(Random& random, std::span<const SpellRow> rows) {
  const auto& row = pick(random, rows);
  std::string missing = row.missing;
  bool severalGaps = missing.find(';') != std::string::npos;
  RawProblem problem{"补全单词（" + std::string(row.meaning) + "）：" + row.mask +
                         (severalGaps ? "（按顺序写出所缺字母）" : ""),
                     missing,
                     {row.word}};
  if (severalGaps) problem.answerKind = "list:ordered";
  return problem;
}

RawProblem g1Category(Random& random) {
  static const std::vector<std::string> names = categoryNames();
  auto chosen =
      static_cast<std::size_t>(randInt(random, 0, static_cast<long long>(names.size()) - 1));
  std::vector<std::string> others;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i != chosen) others.push_back(names[i]);
  }
  const auto& other = pick(random, others);
  auto words = shuffle(random, wordsOf(names[chosen]));
  std::string odd = pick(random, wordsOf(other));
  std::vector<std::string> four{words[0], words[1], words[2], odd};
  four = shuffle(random, four);
  return {"选出不同类的单词：" + four[0] + ", " + four[1] + ", " + four[2] + ", " + four[3], odd};
}

// The letter is asked, not its case: the small letter is right too.
RawProblem g1Letter(Random& random) {
  long long i = randInt(random, 0, 25);
  long long answer = i;
  std::string question = "字母表中第 " + std::to_string(i + 1) + " 个字母是";
  if (!coin(random)) {
    bool after = coin(random);
    if (after && i <= 23) {
      question = "字母 " + letterAt(i) + " 后面第二个字母是";
      answer = i + 2;
    } else if (!after && i >= 2) {
      question = "字母 " + letterAt(i) + " 前面第二个字母是";
      answer = i - 2;
    }
  }
  return {question, letterAt(answer), {std::string(1, static_cast<char>('a' + answer))}};
}

RawProblem g1Case(Random& random) {
  long long i = randInt(random, 0, 25);
  std::string upper = letterAt(i);
  std::string lower(1, static_cast<char>('a' + i));
  if (coin(random)) return {"写出字母 " + upper + " 的小写形式", lower};
  return {"写出字母 " + lower + " 的大写形式", upper};
}

RawProblem g2Be(Random& random) {
  const auto& row = pick(random, BE_SUBJECTS().first(7));
  return {"用 am/is/are 填空：" + std::string(row.subject) + " ____ " + row.grade2, row.be};
}

RawProblem g3Be(Random& random) {
  const auto& row = pick(random, BE_SUBJECTS());
  std::string be = row.be;
  std::string hint = be == "am"   ? "是（主语 I）"
                     : be == "is" ? "是（第三人称单数）"
                                  : "是（复数/you）";
  return {"用 be 动词填空（" + hint + "）：" + row.subject + " ____ " + row.grade3, be};
}

RawProblem g3Plural(Random& random) {
  std::string word = pick(random, PLURAL_WORDS()).word;
  return {"写出复数形式：" + word, pluralOf(word)};
}

RawProblem g4Plural(Random& random) {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    for (const auto& row : PLURAL_WORDS()) all.emplace_back(row.word);
    for (const char* word : {"child", "man", "woman", "foot", "tooth", "mouse", "sheep", "box"})
      all.emplace_back(word);
    return all;
  }();
  const auto& word = pick(random, words);
  return {"写出复数形式：" + word, pluralOf(word)};
}

RawProblem g4Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM_EN());
  if (coin(random) && row.reversible) return {"写出反义词：" + std::string(row.antonym), row.word};
  return {"写出反义词：" + std::string(row.word), row.antonym};
}

RawProblem g5Compare(Random& random) {
  static const std::vector<std::string> words = comparisonDraw(false);
  const auto& word = pick(random, words);
  return {"写出比较级：" + word, compareOf(word)};
}

RawProblem g5Ing(Random& random) {
  std::string word = pick(random, ING_WORDS()).word;
  return {"写出 -ing 形式：" + word, ingOf(word)};
}

RawProblem g5Pronoun(Random& random) {
  const auto& row = pick(random, PRONOUNS());
  std::string subject = row.subject;
  if (coin(random)) return {"写出 " + subject + " 的宾格形式", row.object};
  return {"写出 " + subject + " 的形容词性物主代词", row.possessiveAdjective};
}

RawProblem g5Prep(Random& random) {
  const auto& row = pick(random, PREP_G5());
  return {"填介词（in/on/at）：" + std::string(row.phrase), row.preposition};
}

RawProblem g6Super(Random& random) {
  static const std::vector<std::string> words = comparisonDraw(true);
  const auto& word = pick(random, words);
  return {"写出最高级：" + word, superOf(word)};
}

RawProblem g6Past(Random& random) {
  std::string word = pick(random, PAST_REGULAR()).word;
  return {"写出过去式：" + word, pastOf(word)};
}

RawProblem g6Irregular(Random& random) {
  const auto& row = pick(random, IRREGULAR_PAST());
  return {"写出过去式：" + std::string(row.base), row.past};
}

RawProblem g56Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM_EN());
  return {"写出反义词：" + std::string(row.word), row.antonym};
}

}  // namespace quillo::english
