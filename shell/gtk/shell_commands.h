// The shell's own commands, added to the dispatcher that also holds the
// engine commands, so the page reaches both through one bridge.
#pragma once

#include "api/dispatcher.h"
#include "shell/gtk/close_controller.h"

namespace quillo::shell {

// Adds `app_version`, `resolve_close` and `get_close_action`. The controller
// must outlive the dispatcher.
void addShellCommands(api::Dispatcher& dispatcher, CloseController& controller);

}  // namespace quillo::shell
