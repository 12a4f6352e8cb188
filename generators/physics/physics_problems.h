#pragma once

#include "engine/subject_engine.h"

namespace quillo::physics {

// Grades g8 to g12 and the editions "pep", "skcb", "hk" and "jkb".
const SubjectEngine& physicsProblems();

}  // namespace quillo::physics
