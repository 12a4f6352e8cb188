// Word-problem sentences of the primary-school mathematics types. Each sentence
// marks its inserted values with "{}"; all sentences of one list take the same
// values in the same order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace quillo::math {

// Values a, b; answer a + b.
const std::vector<std::string>& addStoryWordings();
// Values a, b; answer a − b.
const std::vector<std::string>& subStoryWordings();
// Values a, b; answer a × b.
const std::vector<std::string>& mulStoryWordings();
// Values a × b, b; answer a.
const std::vector<std::string>& divStoryWordings();
// Values a, b, c; answer a × b + c.
const std::vector<std::string>& mulAddStoryWordings();
// Values price a, count b, paid; answer paid − a × b.
const std::vector<std::string>& changeStoryWordings();
// Values time a, amount a × k, time c; answer k × c.
const std::vector<std::string>& rateStoryWordings();
// Values price a, price b, sets c; answer (a + b) × c.
const std::vector<std::string>& setPriceStoryWordings();

// The wording with each "{}" replaced by the next value.
std::string fillWording(const std::string& wording, std::initializer_list<long long> values);

}  // namespace quillo::math
