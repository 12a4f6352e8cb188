// The two question frames the primary and secondary grades share.
#pragma once

#include <span>
#include <string>

#include "engine/random.h"
#include "engine/raw_problem.h"
#include "generators/chinese/chinese_tables.h"

namespace quillo::chinese {

// One of the four characters of an idiom, chosen uniformly, becomes "（ ）":
// "补全成语：守株（ ）兔" → "待".
RawProblem blankIdiom(const std::string& idiom, Random& random);

// Either line of a couplet, with probability 1/2 each, becomes six
// underscores: "补全诗句：床前明月光，______" → "疑是地上霜".
RawProblem blankPoem(const std::string& first, const std::string& second, const std::string& tag,
                     Random& random);

// The offered answers of a question, joined by "/" in table order or shuffled.
std::string offeredAnswers(std::span<const char* const> options, bool shuffled, Random& random);

// "根据意思写成语：" + meaning → the idiom. A meaning written out by the pupil
// could never be graded, while the idiom that fits a meaning is one.
RawProblem idiomFromMeaning(const IdiomMeaning& row);

}  // namespace quillo::chinese
