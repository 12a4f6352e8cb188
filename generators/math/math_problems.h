#pragma once

#include "engine/subject_engine.h"

namespace quillo {

const SubjectEngine& mathProblems();

}  // namespace quillo
