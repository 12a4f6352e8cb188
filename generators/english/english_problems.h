/*
 * Gives callers the one English subject engine by reference.
 */
#pragma once

#include "engine/subject_engine.h"

namespace quillo::english {

const SubjectEngine& englishProblems();

}  // namespace quillo::english
