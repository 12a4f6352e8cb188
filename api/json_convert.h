// JSON forms of the engine's records, shared by every command.
#pragma once

#include <vector>

#include "api/dispatcher.h"
#include "engine/quiz_item.h"
#include "engine/subject_engine.h"

namespace quillo::api {

// Members in a fixed order; optional members only when present.
Json itemToJson(const QuizItem& item);
Json itemsToJson(const std::vector<QuizItem>& items);
Json rawProblemsToJson(const std::vector<RawProblem>& problems);

// Reads an item (or a raw problem) argument; unknown members are ignored.
QuizItem itemFromJson(const std::string& name, const Json& value);
std::vector<RawProblem> rawProblemsFromJson(const std::string& name, const Json& value);

}  // namespace quillo::api
