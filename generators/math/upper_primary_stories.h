// Word-problem sentences of the grade 4 to 6 story types. Each sentence marks
// its inserted values with "{}"; all sentences of one kind take the same values
// in the same order (see tables/upper_primary_stories.tsv).
#pragma once

#include <string_view>
#include <vector>

#include "generators/math/story_wordings.h"

namespace quillo::math {

// The sentences of one kind, in table order, each with the unit its answer
// is counted in; empty for an unknown kind.
//   distance   speed (米/分), minutes; answer the distance in 米
//   speedTime  distance (千米), speed (千米/时); answer the hours
//   unitPrice  count, total price, new count; answer the new price
//   used       whole, numerator, denominator; answer what is left
//   read       whole, n, m; answer the sum of 1/n and 1/m of the whole
//   twiceLess  x, less; answer b with 2b − less = x
//   discount   price, tenths (折); answer the price after the discount
//   interest   principal, yearly rate in %; answer principal with interest
//   cylinder   radius, height in cm; answer the volume in cm³ with π as 3.14
const std::vector<Story>& upperPrimaryStories(std::string_view kind);

}  // namespace quillo::math
