// The mathematics engine's content tables, compiled from generators/math/tables/.
#pragma once

#include <span>

namespace quillo::math {

// A word-problem sentence; "{}" marks each inserted value. `kind` names the
// list it belongs to (see story_wordings.h).
struct StoryWording {
  const char* kind;
  const char* wording;
};

std::span<const StoryWording> STORY_WORDINGS();
// The sentences of the grade 4 to 6 story types (see upper_primary_stories.h).
std::span<const StoryWording> UPPER_PRIMARY_STORIES();

}  // namespace quillo::math
