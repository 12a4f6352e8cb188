/*
 * Runs one engine command by name and prints its result as JSON. The arguments come from the
 * command line or standard input and must parse before the dispatcher is called; failures go to
 * standard error with status 2.
 */
#include <iostream>
#include <iterator>

#include "api/dispatcher.h"
#include "cli/commands.h"

namespace quillo::cli {

int callCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    printErrorLine("quillo-cli call: usage: quillo-cli call NAME [JSON | -]");
    return 2;
  }
  std::string text = "{}";
  if (args.size() == 2) {
    text = args[1];
    if (text == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
  }
  api::ParsedJson arguments = api::parseJsonText(text);
  if (!arguments.value) {
    printErrorLine("quillo-cli call: arguments " + arguments.error);
    return 2;
  }
  api::Outcome outcome = api::engineDispatcher().call(args[0], *arguments.value);
  if (outcome.status != api::Outcome::Status::ok) {
    printErrorLine("quillo-cli call: " + outcome.error);
    return 2;
  }
  // Indent -1 keeps the output on one line, and the replace handler substitutes invalid UTF-8
  // where dump would otherwise throw.
  std::cout << outcome.value.dump(-1, ' ', false, api::Json::error_handler_t::replace) << "\n";
  return 0;
}

}  // namespace quillo::cli
