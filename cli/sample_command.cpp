/*
 * Prints numbered sample problems with their answers. Option pairs override the defaults, become
 * JSON arguments for the dispatcher's "generate" command, and the returned array is written out
 * one problem at a time.
 */
#include <iostream>
#include <map>

#include "api/dispatcher.h"
#include "cli/commands.h"

namespace quillo::cli {

int sampleCommand(const std::vector<std::string>& args) {
  std::map<std::string, std::string> options = {
      {"--subject", "math"}, {"--edition", "pep"}, {"--grade", "g1"}, {"--count", "10"}};
  std::string seed;
  // Options come as name and value pairs, hence the step of two; a name in last place has no value
  // and is refused.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    bool known = options.count(args[i]) > 0 || args[i] == "--seed";
    if (!known || i + 1 >= args.size()) {
      printErrorLine("quillo-cli sample: unknown or incomplete option \"" + args[i] + "\"");
      return 2;
    }
    (args[i] == "--seed" ? seed : options[args[i]]) = args[i + 1];
  }
  api::Json arguments = {{"subject", options["--subject"]},
                         {"edition", options["--edition"]},
                         {"grade", options["--grade"]}};
  // Both texts are parsed as JSON so that they are passed on as numbers, not strings. An unset
  // seed is empty and is left out of the arguments altogether.
  for (const auto& [name, text] :
       {std::pair{"count", options["--count"]}, std::pair{"seed", seed}}) {
    if (text.empty()) continue;
    api::ParsedJson number = api::parseJsonText(text);
    if (!number.value || !number.value->is_number()) {
      printErrorLine(std::string("quillo-cli sample: --") + name + " must be a number");
      return 2;
    }
    arguments[name] = *number.value;
  }
  api::Outcome outcome = api::engineDispatcher().call("generate", arguments);
  if (outcome.status != api::Outcome::Status::ok) {
    printErrorLine("quillo-cli sample: " + outcome.error);
    return 2;
  }
  int index = 1;
  for (const auto& problem : outcome.value) {
    std::cout << index++ << ". " << problem["question"].get<std::string>() << "    → "
              << problem["answer"].get<std::string>() << "\n";
  }
  return 0;
}

}  // namespace quillo::cli
