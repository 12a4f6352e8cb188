// The history engine: ancient, modern and world history for the junior grades,
// topic courses for the senior grades, all drawn from fact tables.
#pragma once

#include "engine/subject_engine.h"

namespace quillo::history {

const SubjectEngine& historyProblems();

}  // namespace quillo::history
