// quillo-cli serve: the page and the engine commands over HTTP on loopback.

#include <charconv>
#include <iostream>
#include <sstream>

#include "cli/commands.h"
#include "server/http_server.h"

namespace quillo::cli {
namespace {

// Fixed so that a browser keeps the page's stored progress from one run to the
// next: the storage belongs to the origin, port included.
constexpr int DEFAULT_PORT = 8730;

int usageError(const std::string& message) {
  printErrorLine("quillo-cli serve: " + message +
                 " (usage: quillo-cli serve [--host H] [--port P])");
  return 2;
}

}  // namespace

int serveCommand(const std::vector<std::string>& args) {
  server::ServerOptions options;
  options.port = DEFAULT_PORT;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    if (option != "--host" && option != "--port") {
      return usageError("unknown option \"" + option + "\"");
    }
    if (i + 1 == args.size()) return usageError(option + " needs a value");
    const std::string& value = args[++i];
    if (option == "--host") {
      if (value.empty()) return usageError("--host needs a value");
      options.host = value;
      continue;
    }
    int port = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
    if (error != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535) {
      return usageError("--port must be a number from 0 to 65535, not \"" + value + "\"");
    }
    options.port = port;
  }
  std::ostringstream problem;
  const int status = server::runServer(options, std::cout, problem);
  std::string reason = problem.str();
  while (!reason.empty() && reason.back() == '\n') reason.pop_back();
  if (!reason.empty()) printErrorLine("quillo-cli serve: " + reason);
  return status;
}

}  // namespace quillo::cli
