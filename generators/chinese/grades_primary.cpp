// Generators of grades 1 to 6: characters, words, idioms, sentences, poems.
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "engine/forms.h"
#include "generators/chinese/chinese_frames.h"
#include "generators/chinese/chinese_generators.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

namespace {

std::string quoted(const std::string& text) {
  return "“" + text + "”";
}

// A pupil who splits a turning stroke in two or runs two strokes into one is
// off by one or two: three of the counts up to two away (more, for a
// character of one or two strokes), so the answer does not always stand
// second in the run.
std::vector<std::string> strokeMiscounts(int strokes, Random& random) {
  std::vector<int> counts;
  for (int offset : {-2, -1, 1, 2, 3}) {
    if (strokes + offset >= 1) counts.push_back(strokes + offset);
  }
  if (counts.size() > 4) counts.erase(counts.end() - 1);
  counts = shuffle(random, std::move(counts));
  counts.resize(3);
  std::vector<std::string> slips;
  for (int count : counts) slips.push_back(std::to_string(count) + " 画");
  return slips;
}

// A pair asked either way is one thing to ask: `pair` names it.
RawProblem antonymOf(const std::string& word, const std::string& antonym, const std::string& pair) {
  RawProblem problem{"写出" + quoted(word) + "的反义词", antonym};
  problem.fact = pair;
  return problem;
}

// A word has several near-synonyms ("美丽": 漂亮, 秀丽, 好看), so the question
// gives the reading of the one it asks for: "写出“美丽”的近义词（piào liang）".
RawProblem synonymOf(const std::string& word, const std::string& synonym,
                     const std::string& reading) {
  return {"写出" + quoted(word) + "的近义词（" + reading + "）", synonym};
}

// A pupil gives the character's other reading (爱好 read hǎo) or slips on the
// tone of this one; the other readings come first.
RawProblem polyphoneOf(const PolyphoneReading& row,
                       std::initializer_list<std::span<const PolyphoneReading>> tables) {
  RawProblem problem{quoted(row.character) + "在" + quoted(row.word) + "中的读音", row.reading};
  std::vector<std::string> readings;
  for (auto table : tables) {
    for (const auto& other : table) {
      if (std::string(other.character) == row.character) readings.emplace_back(other.reading);
    }
  }
  std::vector<std::string> candidates;
  for (const auto& reading : readings) {
    candidates.push_back(reading);
    for (auto& variant : pinyinToneDistractors(reading)) candidates.push_back(std::move(variant));
  }
  std::stable_partition(candidates.begin(), candidates.end(), [&](const std::string& reading) {
    return std::find(readings.begin(), readings.end(), reading) != readings.end();
  });
  for (const auto& reading : candidates) {
    if (problem.slips.size() == 3) break;
    if (reading == problem.answer ||
        std::find(problem.slips.begin(), problem.slips.end(), reading) != problem.slips.end()) {
      continue;
    }
    problem.slips.push_back(reading);
  }
  return problem;
}

}  // namespace

RawProblem polyphone(Random& random, std::span<const PolyphoneReading> rows) {
  return polyphoneOf(pick(random, rows), {rows});
}

RawProblem g1Pinyin(Random& random) {
  const auto& row = pick(random, PINYIN1());
  RawProblem problem{"给汉字注音：" + quoted(row.character), row.pinyin};
  problem.slips = pinyinToneDistractors(row.pinyin);
  return problem;
}

RawProblem g1Liangci(Random& random) {
  const auto& row = pick(random, LIANGCI());
  RawProblem problem{row.phrase, row.measure, {row.accepted.begin(), row.accepted.end()}};
  problem.slips = {row.slips.begin(), row.slips.end()};
  return problem;
}

RawProblem g1Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM1());
  return antonymOf(row.word, row.antonym, row.word);
}

RawProblem g1Strokes(Random& random) {
  const auto& row = pick(random, STROKES1());
  RawProblem problem{quoted(row.character) + "字共几画", std::to_string(row.strokes) + " 画"};
  problem.slips = strokeMiscounts(row.strokes, random);
  return problem;
}

RawProblem g1Radical(Random& random) {
  const auto& row = pick(random, RADICAL1());
  return {
      quoted(row.character) + "字的部首是什么", row.radical, {row.names.begin(), row.names.end()}};
}

RawProblem g2Synonym(Random& random) {
  const auto& row = pick(random, SYNONYM2());
  RawProblem problem = synonymOf(row.word, row.synonym, row.synonymPinyin);
  problem.slips = {row.synonymSlips.begin(), row.synonymSlips.end()};
  problem.fact = row.word;
  return problem;
}

RawProblem g2Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM1());
  return antonymOf(row.antonym, row.word, row.word);
}

// The word is shown with its character blanked, so the answer is not in sight.
RawProblem g2Similar(Random& random) {
  const auto& row = pick(random, SIMILAR2());
  std::string word = row.word;
  std::string answer = row.answer;
  word.replace(word.find(answer), answer.size(), "（ ）");
  RawProblem problem{
      std::string("选字填空：") + row.first + "、" + row.second + "——" + quoted(word), answer};
  problem.slips = {answer == row.first ? row.second : row.first};
  return problem;
}

RawProblem g3Typo(Random& random) {
  const auto& row = pick(random, TYPOS3());
  RawProblem problem{"找出错别字并改正：" + quoted(row.wrong), row.right};
  problem.slips = {row.slips.begin(), row.slips.end()};
  return problem;
}

RawProblem g3Antonym(Random& random) {
  const auto& row = pick(random, ANTONYM3());
  return {"写出" + quoted(row.word) + "的反义词（两个字）", row.antonym};
}

RawProblem g4Idiom(Random& random) {
  const auto& row = pick(random, IDIOMS4());
  RawProblem problem = blankIdiom(row.idiom, random);
  problem.fact = row.idiom;
  return problem;
}

RawProblem g4Rhetoric(Random& random) {
  static constexpr const char* figures[] = {"比喻", "拟人", "夸张"};
  const auto& row = pick(random, RHETORIC4());
  RawProblem problem{std::string("判断修辞手法（比喻/拟人/夸张）：") + row.sentence, row.figure};
  problem.slips = otherNamed(figures, row.figure, random);
  return problem;
}

RawProblem g4PinyinWord(Random& random) {
  const auto& row = pick(random, PINYIN_WORDS4());
  RawProblem problem{std::string("看拼音写词语：") + row.pinyin, row.word};
  problem.slips = {row.slips.begin(), row.slips.end()};
  return problem;
}

// The offered pairs are named, since a sentence often takes more than one pair.
RawProblem g4Conj(Random& random) {
  const auto& row = pick(random, CONJ4());
  RawProblem problem{
      "填关联词（" + offeredAnswers(row.options, true, random) + "）：" + row.sentence, row.pair};
  problem.slips = otherNamed(row.options, row.pair, random);
  return problem;
}

RawProblem g4Punct(Random& random) {
  const auto& row = pick(random, PUNCT4());
  RawProblem problem{std::string("填标点：") + row.sentence, row.mark};
  problem.slips = {row.slips.begin(), row.slips.end()};
  return problem;
}

// The frame is named, since a rhetorical question can be worded many ways.
RawProblem g5Sentence(Random& random) {
  const auto& row = pick(random, SENT5());
  RawProblem problem{std::string("改为以“难道”开头的反问句：") + row.statement, row.question};
  // Pupils put 难道 before the statement without turning its negation, which
  // asks the opposite, or only make the statement a plain question.
  std::string statement = row.statement;
  statement.erase(statement.rfind("。"));
  problem.slips = {"难道" + statement + "吗？", statement + "吗？"};
  return problem;
}

RawProblem g5Synonym(Random& random) {
  const auto& row = pick(random, SYNONYM2());
  RawProblem problem = synonymOf(row.synonym, row.word, row.wordPinyin);
  problem.slips = {row.wordSlips.begin(), row.wordSlips.end()};
  problem.fact = row.word;
  return problem;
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
  return polyphoneOf(index < upper.size() ? upper[index] : lower[index - upper.size()],
                     {upper, lower});
}

RawProblem gPoetAuthor(Random& random) {
  const auto& row = pick(random, POET_AUTHOR());
  RawProblem problem{quoted(row.couplet) + "出自哪位诗人之手", row.poet};
  problem.fact = poemFact(row.title);
  return problem;
}

}  // namespace quillo::chinese
