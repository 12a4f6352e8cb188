// Each area of the program registers its commands with a dispatcher.
#pragma once

#include "api/dispatcher.h"

namespace quillo::api {

void addEngineCommands(Dispatcher& dispatcher);
void addCurriculumCommands(Dispatcher& dispatcher);
void addBankCommands(Dispatcher& dispatcher);
void addPatternCommands(Dispatcher& dispatcher);
void addAssemblyCommands(Dispatcher& dispatcher);
void addWorksheetCommands(Dispatcher& dispatcher);
void addReviewCommands(Dispatcher& dispatcher);

}  // namespace quillo::api
