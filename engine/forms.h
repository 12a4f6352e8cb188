// Question forms: raw problems become fill-in, choice or true/false items, with
// distractors drawn from numeric neighbours, pinyin tone variants or a pool.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/subject_engine.h"

namespace quillo {

// A numeric answer: optional "-", digits, optional "." and digits, then the
// end or white space and a unit ("17", "3.6", "16 平方厘米", "5 余 2").
struct NumericAnswer {
  double value;
  std::string unit;
};
std::optional<NumericAnswer> parseNumeric(std::string_view answer);

std::vector<std::string> numericDistractors(std::string_view answer);
std::vector<std::string> pinyinToneDistractors(std::string_view answer);
// Up to three answers of the pool of the given kind, near the answer's length.
std::vector<std::string> poolDistractors(const std::vector<RawProblem>& pool,
                                         std::string_view answer, Random& random,
                                         std::string_view kind = {});
// 1 for a pure-Chinese answer (ideographs and Chinese punctuation), else 3.
int lenTolerance(std::string_view answer);

// A raw problem as an item without a form yet.
QuizItem fromRawProblem(const RawProblem& problem);

QuizItem blankItem(const QuizItem& problem);
// `pool` nullptr means the problem itself is the pool.
std::optional<QuizItem> makeChoice(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                   Random& random);
std::optional<QuizItem> makeJudge(const QuizItem& problem, Random& random);
// `truthful` asks for a true or a false statement; without it a coin decides.
std::optional<QuizItem> makeJudge(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                  Random& random, std::optional<bool> truthful = std::nullopt);
// "choice" → makeChoice, "judge" → makeJudge, anything else → blankItem.
std::optional<QuizItem> buildItem(const QuizItem& problem, std::string_view want,
                                  const std::vector<RawProblem>* pool, Random& random);

}  // namespace quillo
