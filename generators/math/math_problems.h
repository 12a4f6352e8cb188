/*
 * Gives access to the one shared mathematics engine, by const reference.
 */
#pragma once

#include "engine/subject_engine.h"

namespace quillo::math {

const SubjectEngine& mathProblems();

}  // namespace quillo::math
