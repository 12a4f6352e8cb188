#include <iostream>
#include <iterator>

#include "api/dispatcher.h"
#include "cli/commands.h"

namespace quillo::cli {

int callCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) {
    std::cerr << "quillo-cli call: usage: quillo-cli call NAME [JSON | -]\n";
    return 2;
  }
  std::string text = "{}";
  if (args.size() == 2) {
    text = args[1];
    if (text == "-") {
      text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    }
  }
  api::Json arguments = api::Json::parse(text, nullptr, false);
  if (arguments.is_discarded()) {
    std::cerr << "quillo-cli call: arguments are not valid JSON\n";
    return 2;
  }
  api::Outcome outcome = api::engineDispatcher().call(args[0], arguments);
  if (outcome.status != api::Outcome::Status::ok) {
    std::cerr << "quillo-cli call: " << outcome.error << "\n";
    return 2;
  }
  std::cout << outcome.value.dump(-1, ' ', false, api::Json::error_handler_t::replace) << "\n";
  return 0;
}

}  // namespace quillo::cli
