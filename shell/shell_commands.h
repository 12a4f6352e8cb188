// The shell's own commands, added to the dispatcher that also holds the
// engine commands, so the page reaches both through one bridge.
#pragma once

#include <string>
#include <string_view>

#include "api/dispatcher.h"
#include "shell/close_controller.h"

namespace quillo::shell {

// Adds `app_version`, `resolve_close` and `get_close_action`. The controller
// must outlive the dispatcher.
void addShellCommands(api::Dispatcher& dispatcher, CloseController& controller);

// The bridge's answer to one command message {"name": ..., "args": {...}}:
// {"ok":true,"value":...} or {"ok":false,"error":"..."}. Text that is not such
// a message, or nests deeper than the dispatcher accepts, gets an error.
std::string bridgeReply(const api::Dispatcher& dispatcher, std::string_view message);

}  // namespace quillo::shell
