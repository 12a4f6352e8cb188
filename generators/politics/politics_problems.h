// The politics engine: morality and law for the junior grades, political
// theory for the senior grades, one fact-table type per grade.
#pragma once

#include "engine/subject_engine.h"

namespace quillo::politics {

const SubjectEngine& politicsProblems();

}  // namespace quillo::politics
