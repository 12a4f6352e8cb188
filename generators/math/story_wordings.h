// Word-problem sentences of the primary-school mathematics types. Each sentence
// marks its inserted values with "{}"; all sentences of one list take the same
// values in the same order.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace quillo::math {

// A word-problem sentence and the unit its question counts the answer in
// ("只", "元"); the unit is empty where the question asks a bare number.
struct Story {
  std::string wording;
  std::string unit;
};

// Values a, b; answer a + b.
const std::vector<Story>& addStoryWordings();
// Values a, b; answer a − b.
const std::vector<Story>& subStoryWordings();
// Values a, b; answer a × b.
const std::vector<Story>& mulStoryWordings();
// Values a × b, b; answer a.
const std::vector<Story>& divStoryWordings();
// Values a, b, c; answer a × b + c.
const std::vector<Story>& mulAddStoryWordings();
// Values price a, count b, paid; answer paid − a × b.
const std::vector<Story>& changeStoryWordings();
// Values time a, amount a × k, time c; answer k × c.
const std::vector<Story>& rateStoryWordings();
// Values price a, price b, sets c; answer (a + b) × c.
const std::vector<Story>& setPriceStoryWordings();

// The wording with each "{}" replaced by the next value.
std::string fillWording(const std::string& wording, std::initializer_list<long long> values);

// The answer as the story asks it: "9 只", or the bare value where the story
// counts in no unit.
std::string inStoryUnit(const Story& story, const std::string& value);

}  // namespace quillo::math
