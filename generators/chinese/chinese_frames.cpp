/*
 * Turns rows of the content tables into raw problems: a question and its answer, to which several
 * builders add wrong answers (slips) and a fact naming what is asked about. A rule picks a row
 * with the caller's Random, words the question, and then adds what depends on the row or the
 * answer. The two generator factories keep only a view of their table and repeat that work on each
 * call, so the rows must outlive the generator.
 */
#include "generators/chinese/chinese_frames.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/text.h"

namespace quillo::chinese {

namespace {

// Up to three lines of `table` as long as `answer`: the other lines of the
// same poem, then lines of other poems. A couplet that shares a line with
// `row` lends none, since a refrain (窈窕淑女，君子好逑 / 窈窕淑女，琴瑟友之)
// would make its other line a second right answer.
std::vector<std::string> linesLike(std::span<const Couplet> table, const Couplet& row,
                                   const std::string& answer, Random& random) {
  std::size_t length = codePointLength(answer);
  std::vector<std::string> samePoem;
  std::vector<std::string> otherPoems;
  // Held as strings so that == below compares text; two const char* would compare addresses.
  const std::string first = row.first;
  const std::string second = row.second;
  for (const auto& other : table) {
    if (first == other.first || second == other.second) continue;
    for (const char* line : {other.first, other.second}) {
      // The test above compares lines in the same position only, so this one keeps out a line of
      // the row that stands in the other position elsewhere.
      if (codePointLength(line) != length || line == first || line == second) continue;
      auto& into = std::string(other.title) == row.title ? samePoem : otherPoems;
      if (std::find(into.begin(), into.end(), line) == into.end()) into.emplace_back(line);
    }
  }
  // Lines of the same poem go first and other poems only fill up: two of the former and five of
  // the latter give both plus one. A small table can yield fewer than three, or none.
  std::vector<std::string> slips = shuffle(random, std::move(samePoem));
  for (auto& line : shuffle(random, std::move(otherPoems))) {
    if (slips.size() >= 3) break;
    if (std::find(slips.begin(), slips.end(), line) == slips.end()) slips.push_back(line);
  }
  if (slips.size() > 3) slips.resize(3);
  return slips;
}

}  // namespace

RawProblem blankIdiom(const std::string& idiom, Random& random) {
  std::u32string characters = toCodePoints(idiom);
  // Both bounds are inclusive, so the idiom needs at least four characters; with three, a draw of
  // 3 would give an empty answer.
  auto blank = static_cast<std::size_t>(randInt(random, 0, 3));
  std::string question = "补全成语：";
  for (std::size_t i = 0; i < characters.size(); ++i) {
    question += i == blank ? "（ ）" : toUtf8(characters.substr(i, 1));
  }
  return {question, toUtf8(characters.substr(blank, 1))};
}

RawProblem blankPoem(const std::string& first, const std::string& second, const std::string& tag,
                     Random& random) {
  const std::string blank = "______";
  if (coin(random)) return {"补全" + tag + "：" + first + "，" + blank, second};
  return {"补全" + tag + "：" + blank + "，" + second, first};
}

std::string offeredAnswers(std::span<const char* const> options, bool shuffled, Random& random) {
  std::vector<std::string> order(options.begin(), options.end());
  if (shuffled) order = shuffle(random, order);
  std::string joined;
  for (const auto& option : order) joined += (joined.empty() ? "" : "/") + option;
  return joined;
}

std::vector<std::string> otherNamed(std::span<const char* const> named, const std::string& answer,
                                    Random& random) {
  std::vector<std::string> others;
  for (const char* option : named) {
    if (option != answer) others.emplace_back(option);
  }
  // Shuffled before the cut, so that with four others any of them can be the one dropped.
  others = shuffle(random, std::move(others));
  if (others.size() > 3) others.resize(3);
  return others;
}

// gPoetAuthor uses this too, so its items and those of poemsOf share a fact when both tables spell
// the title alike.
std::string poemFact(const std::string& title) {
  if (title.find("《") != std::string::npos) return title;
  return "《" + title + "》";
}

RawProblem idiomFromMeaning(const IdiomMeaning& row) {
  RawProblem problem{std::string("根据意思写成语：") + row.meaning, row.idiom};
  problem.fact = row.idiom;
  return problem;
}

RawProblem author(Random& random, std::span<const TitleAuthor> rows) {
  const auto& row = pick(random, rows);
  RawProblem problem{std::string(row.title) + "的作者是谁", row.author};
  problem.slips = {row.slips.begin(), row.slips.end()};
  // The fact is the writer, so two works by one author count as one thing asked.
  problem.fact = row.author;
  return problem;
}

RawProblem idiomMeaning(Random& random, std::span<const IdiomMeaning> rows) {
  return idiomFromMeaning(pick(random, rows));
}

RawProblem idiomPerson(Random& random, std::span<const IdiomPerson> rows) {
  const auto& row = pick(random, rows);
  RawProblem problem{std::string("成语典故的主人公是谁：") + row.idiom, row.person};
  problem.slips = {row.slips.begin(), row.slips.end()};
  problem.fact = row.person;
  return problem;
}

Generator poemsOf(std::span<const Couplet> table, std::string tag) {
  return [table, tag = std::move(tag)](Random& random) {
    const auto& row = pick(random, table);
    RawProblem problem = blankPoem(row.first, row.second, tag, random);
    problem.fact = poemFact(row.title);
    // Must follow blankPoem: the line it hid sets the length the slips have to match.
    problem.slips = linesLike(table, row, problem.answer, random);
    return problem;
  };
}

Generator glossesOf(std::span<const WordGloss> table, std::string kind) {
  return [table, kind = std::move(kind)](Random& random) {
    const auto& row = pick(random, table);
    // The quote brings its own “”, so only the word is wrapped here.
    return RawProblem{"解释文言" + kind + "：“" + row.word + "”在" + row.quote + "中的意思",
                      row.meaning,
                      {row.accepted.begin(), row.accepted.end()}};
  };
}

}  // namespace quillo::chinese
