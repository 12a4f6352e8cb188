/*
 * Registers the commands through which the page asks for the program's version, reads the close
 * behaviour and answers the close question. The handlers hold no state of their own: they
 * translate between JSON and the controller, which they capture by reference. A bad argument
 * leaves a handler as an ArgumentError.
 */
#include "shell/gtk/shell_commands.h"

#include <string>

#include "shell/gtk/app_identity.h"

namespace quillo::shell {

void addShellCommands(api::Dispatcher& dispatcher, CloseController& controller) {
  dispatcher.add("app_version", "the program's version, {version}", [](const api::Args&) {
    return api::Json{{"version", std::string(APP_IDENTITY.version)}};
  });

  dispatcher.add(
      "get_close_action", "the current close behaviour, {action}", [&controller](const api::Args&) {
        // Read from the controller at each call, so a change made in the tray menu shows in the
        // next answer.
        return api::Json{{"action", std::string(closeBehaviorName(controller.current()))}};
      });

  dispatcher.add("resolve_close",
                 "answer to close-ask: action \"tray\"|\"quit\", remember (boolean)",
                 [&controller](const api::Args& args) {
                   // Both arguments are checked before anything happens.
                   std::string action = args.string("action");
                   const api::Json& remember = args.raw("remember");
                   // Only a JSON boolean passes; 1 or "true" is refused instead of being
                   // converted.
                   if (!remember.is_boolean()) {
                     throw api::ArgumentError{"argument \"remember\" must be a boolean"};
                   }
                   // The controller checks the wording of the action and returns an error text
                   // before changing anything; that text is passed on in the exception.
                   if (auto error = controller.resolveClose(action, remember.get<bool>())) {
                     throw api::ArgumentError{*error, true};
                   }
                   // Reached after the controller has accepted the answer and, where needed,
                   // hidden the window or asked the program to quit.
                   return api::Json{{"ok", true}};
                 });
}

}  // namespace quillo::shell
