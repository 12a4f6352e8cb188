// A solver that answers choice items without knowing anything of the subject:
// it looks only at how the options relate to the question and to each other.
// If it beats chance by much, the options themselves give the answer away.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/random.h"

namespace quillo::testing {

// The cues, in the order the solver tries them; the first that singles out
// one option decides.
enum class Cue {
  numericRun,      // the options are evenly spaced numbers: it takes the second smallest
  inQuestion,      // the only option written in the question
  sharedStem,      // the only option sharing a run of two Han characters or an English stem
  questionScript,  // the only option in a script (Han, Latin, digits) the question uses
  oddShape,        // the only option with another unit, brackets, script or length
  guess,           // nothing singles one out: a fair draw
};

const char* cueName(Cue cue);

struct BlindPick {
  std::size_t option;
  Cue cue;
};

// `options` must not be empty.
BlindPick pickBlindly(const std::string& question, const std::vector<std::string>& options,
                      Random& random);

}  // namespace quillo::testing
