// What kind of thing a fact answer is, where its shape alone tells it.
#pragma once

#include <string>
#include <string_view>

namespace quillo {

// "year" (1840 年, 公元前 221 年), "date" (1997 年 7 月 1 日), "title"
// (《民法典》), "ratio" (9 : 3 : 3 : 1), "quantity:UNIT" (约 960 万平方千米 →
// quantity:平方千米, 34 个 → quantity:个), "list3" (three items joined by 、),
// "numeric" (any other text with digits), or "" when the shape tells nothing.
std::string answerShape(std::string_view answer);

// The kind a fact type gives one answer: "<typeKey>:<shape>", or
// "<typeKey>:<fallback>" when the shape tells nothing.
std::string factKind(std::string_view typeKey, std::string_view answer, std::string_view fallback);

}  // namespace quillo
