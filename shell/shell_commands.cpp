/*
 * Registers the shell's own commands on a dispatcher and turns the text messages sent by the page
 * into reply strings. bridgeReply parses a message, checks its shape, runs the named command and
 * wraps the outcome as JSON. Bad messages, failed outcomes and standard exceptions all end in the
 * same error reply, so the page gets an answer in each case.
 */
#include "shell/shell_commands.h"

#include <exception>
#include <string>

#include "shell/app_identity.h"

namespace quillo::shell {

void addShellCommands(api::Dispatcher& dispatcher, CloseController& controller) {
  dispatcher.add("app_version", "the program's version, {version}", [](const api::Args&) {
    return api::Json{{"version", std::string(APP_IDENTITY.version)}};
  });

  dispatcher.add(
      "get_close_action", "the current close behaviour, {action}", [&controller](const api::Args&) {
        return api::Json{{"action", std::string(closeBehaviorName(controller.current()))}};
      });

  dispatcher.add("resolve_close",
                 "answer to close-ask: action \"tray\"|\"quit\", remember (boolean)",
                 [&controller](const api::Args& args) {
                   // Both arguments are checked before anything happens.
                   std::string action = args.string("action");
                   const api::Json& remember = args.raw("remember");
                   if (!remember.is_boolean()) {
                     throw api::ArgumentError{"argument \"remember\" must be a boolean"};
                   }
                   // resolveClose returns an error text when it refuses the answer; an empty
                   // optional means it was accepted, and the ok reply below is reached in that
                   // case alone.
                   if (auto error = controller.resolveClose(action, remember.get<bool>())) {
                     throw api::ArgumentError{*error, true};
                   }
                   return api::Json{{"ok", true}};
                 });
}

std::string bridgeReply(const api::Dispatcher& dispatcher, std::string_view message) {
  const auto failure = [](const std::string& error) {
    // With the replace handler, invalid UTF-8 in a text becomes a replacement character; the
    // default handler would throw here, even from inside the catch block below.
    return api::Json{{"ok", false}, {"error", error}}.dump(-1, ' ', false,
                                                           api::Json::error_handler_t::replace);
  };
  api::ParsedJson parsed = api::parseJsonText(message);
  if (!parsed.value) return failure("command message " + parsed.error);
  const api::Json& request = *parsed.value;
  // The order matters: contains must succeed before the lookup, because operator[] on a const
  // object requires the key to exist.
  if (!request.is_object() || !request.contains("name") || !request["name"].is_string()) {
    return failure("malformed command message");
  }
  const api::Json arguments = request.contains("args") ? request["args"] : api::Json::object();
  try {
    api::Outcome outcome = dispatcher.call(request["name"].get<std::string>(), arguments);
    if (outcome.status != api::Outcome::Status::ok) return failure(outcome.error);
    return api::Json{{"ok", true}, {"value", outcome.value}}.dump(
        -1, ' ', false, api::Json::error_handler_t::replace);
  } catch (const std::exception& error) {
    return failure(error.what());
  }
}

}  // namespace quillo::shell
