/*
 * Gives callers the Chinese subject engine through a single accessor function.
 */
#pragma once

#include "engine/subject_engine.h"

namespace quillo::chinese {

const SubjectEngine& chineseProblems();

}  // namespace quillo::chinese
