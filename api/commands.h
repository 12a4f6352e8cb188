// Each area of the program registers its commands with a dispatcher.
#pragma once

#include "api/dispatcher.h"

namespace quillo::api {

void addEngineCommands(Dispatcher& dispatcher);

}  // namespace quillo::api
