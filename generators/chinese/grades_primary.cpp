// Generators of grades 1 to 6: characters, words, idioms, sentences, poems.
#include <string>
#include <vector>

#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

namespace {

std::string quoted(const std::string& text) {
  return "“" + text + "”";
}

RawProblem antonymOf(const std::string& word, const std::string& antonym) {
  return {"写出" + quoted(word) + "的反义词", antonym};
}

// A word has several near-synonyms ("美丽": 漂亮, 秀丽, 好看), so the question
// gives the reading of the one it asks for: "写出“美丽”的近义词（piào liang）".
RawProblem synonymOf(const std::string& word, const std::string& synonym,
                     const std::string& reading) {
  return {"写出" + quoted(word) + "的近义词（" + reading + "）", synonym};
}

RawProblem polyphoneOf(const PolyphoneReading& row) {
  return {quoted(row.character) + "在" + quoted(row.word) + "中的读音", row.reading};
}

}  // namespace

RawProblem polyphone(Random& random, std::span<const PolyphoneReading> rows) {
  return polyphoneOf(pick(random, rows));
}

RawProblem g1Pinyin(Random& random) {
  const auto& row = pick(random, PINYIN1());
  return {"给汉字注音：" + quoted(row.character), row.pinyin};
}

RawProblem g1Liangci(Random& random) {
  const auto& row = pick(random, LIANGCI());
  return {row.phrase, row.measure, {row.accepted.begin(), row.accepted.end()}};
}

RawProblem g1Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM1());
  return antonymOf(row.word, row.antonym);
}

RawProblem g1Strokes(Random& random) {
  const auto& row = pick(random, STROKES1());
  return {quoted(row.character) + "字共几画", std::to_string(row.strokes) + " 画"};
}

RawProblem g1Radical(Random& random) {
  const auto& row = pick(random, RADICAL1());
  return {
      quoted(row.character) + "字的部首是什么", row.radical, {row.names.begin(), row.names.end()}};
}

RawProblem g2Synonym(Random& random) {
  const auto& row = pick(random, SYNONYM2());
  return synonymOf(row.word, row.synonym, row.synonymPinyin);
}

RawProblem g2Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM1());
  return antonymOf(row.antonym, row.word);
}

// The word is shown with its character blanked, so the answer is not in sight.
RawProblem g2Similar(Random& random) {
  const auto& row = pick(random, SIMILAR2());
  std::string word = row.word;
  std::string answer = row.answer;
  word.replace(word.find(answer), answer.size(), "（ ）");
  return {std::string("选字填空：") + row.first + "、" + row.second + "——" + quoted(word), answer};
}

RawProblem g3Typo(Random& random) {
  const auto& row = pick(random, TYPOS3());
  return {"找出错别字并改正：" + quoted(row.wrong), row.right};
}

RawProblem g3Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM3());
  return {"写出" + quoted(row.word) + "的反义词（两个字）", row.antonym};
}

RawProblem g4Idiom(Random& random) {
  return blankIdiom(pick(random, IDIOMS4()).idiom, random);
}

RawProblem g4Rhetoric(Random& random) {
  const auto& row = pick(random, RHETORIC4());
  return {std::string("判断修辞手法（比喻/拟人/夸张）：") + row.sentence, row.figure};
}

RawProblem g4PinyinWord(Random& random) {
  const auto& row = pick(random, PINYIN_WORDS4());
  return {std::string("看拼音写词语：") + row.pinyin, row.word};
}

// The offered pairs are named, since a sentence often takes more than one pair.
RawProblem g4Conj(Random& random) {
  const auto& row = pick(random, CONJ4());
  return {"填关联词（" + offeredAnswers(row.options, true, random) + "）：" + row.sentence,
          row.pair};
}

RawProblem g4Punct(Random& random) {
  const auto& row = pick(random, PUNCT4());
  return {std::string("填标点：") + row.sentence, row.mark};
}

// The frame is named, since a rhetorical question can be worded many ways.
RawProblem g5Sentence(Random& random) {
  const auto& row = pick(random, SENT5());
  return {std::string("改为以“难道”开头的反问句：") + row.statement, row.question};
}

RawProblem g5Synonym(Random& random) {
  const auto& row = pick(random, SYNONYM2());
  return synonymOf(row.synonym, row.word, row.wordPinyin);
}

RawProblem g6Xiehouyu(Random& random) {
  const auto& row = pick(random, XIEHOUYU6());
  return {std::string("补全歇后语：") + row.first + "——（ ）",
          row.second,
          {row.accepted.begin(), row.accepted.end()}};
}

// One uniform draw over the rows of both polyphone tables.
RawProblem g6Polyphone(Random& random) {
  auto upper = POLYPHONE3();
  auto lower = POLYPHONE2();
  auto index = static_cast<std::size_t>(
      randInt(random, 0, static_cast<long long>(upper.size() + lower.size()) - 1));
  return polyphoneOf(index < upper.size() ? upper[index] : lower[index - upper.size()]);
}

RawProblem gPoetAuthor(Random& random) {
  const auto& row = pick(random, POET_AUTHOR());
  return {quoted(row.couplet) + "出自哪位诗人之手", row.poet};
}

}  // namespace quillo::chinese
