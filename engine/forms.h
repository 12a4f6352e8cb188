// Question forms: raw problems become fill-in, choice or true/false items.
// The wrong answers an item offers or states are the slips its problem names,
// else those of its answer's kind (wrong_options.h); none of them is ever
// graded right or gives the answer away.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/quiz_item.h"
#include "engine/random.h"
#include "engine/subject_engine.h"
#include "engine/wrong_options.h"

namespace quillo {

// A raw problem as an item without a form yet.
QuizItem fromRawProblem(const RawProblem& problem);

QuizItem blankItem(const QuizItem& problem);

// Up to three wrong answers, trimmed and distinct: the problem's slips that
// are not right after all, or when none is left, the kind's candidates that
// are neither right, quoted in the question, of another shape, nor a copy of
// part of the answer. `pool` nullptr: no other answers to draw from.
std::vector<std::string> honestWrongOptions(const QuizItem& problem,
                                            const std::vector<RawProblem>* pool, Random& random);

// The answer among its wrong options, shuffled: four, or three or two where
// the slips name only that many; nothing for a comparison sign or when the
// kind gives fewer than two.
std::optional<QuizItem> makeChoice(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                   Random& random);

// The question stated with a value: its blank filled in ("（ ）", "____"; two
// blanks by the two parts of "只有…才"), a calculation completed ("7 + 8 = 15",
// "3 ○ 4" → "3 > 4"), else the value proposed as the answer on the wording of
// STATEMENT_WORDINGS.
std::string statementOf(std::string_view question, std::string_view value);

// A true/false item: the answer stated ("对") or a wrong option stated ("错");
// `truth` keeps the answer. Only a problem with a wrong option gives one.
// `truthful` asks for a true or a false statement; without it a coin decides.
std::optional<QuizItem> makeJudge(const QuizItem& problem, const std::vector<RawProblem>* pool,
                                  Random& random, std::optional<bool> truthful = std::nullopt);
// No pool: the problem's slips and its answer's own.
std::optional<QuizItem> makeJudge(const QuizItem& problem, Random& random);

// "choice" → makeChoice, "judge" → makeJudge, anything else → blankItem.
std::optional<QuizItem> buildItem(const QuizItem& problem, std::string_view want,
                                  const std::vector<RawProblem>* pool, Random& random);

}  // namespace quillo
