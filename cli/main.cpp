// quillo-cli: the engine's commands from the command line.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "api/dispatcher.h"
#include "cli/commands.h"

namespace {

void printHelp() {
  std::cout << "usage: quillo-cli COMMAND ...\n\n"
               "  call NAME [JSON | -]   run an engine command; JSON arguments (default {}),\n"
               "                         '-' reads them from standard input; prints the result\n"
               "                         as one line of JSON\n"
               "  sample [--subject S] [--edition E] [--grade G] [--count N] [--seed N]\n"
               "                         print generated problems for content review\n"
               "  worksheet [--subject S] [--grade G] ... --out FILE.html\n"
               "                         write a printable worksheet with its answer key\n"
               "  serve [--host H] [--port P]\n"
               "                         serve the page and POST /api/NAME on loopback\n"
               "  --help                 this text\n\n"
               "engine commands:\n";
  // Pads each name to a 24-character column, so "generate" gets 16 spaces. The size test keeps the
  // unsigned subtraction from wrapping for longer names, which get a single space.
  for (const auto& [name, summary] : quillo::api::engineDispatcher().commands()) {
    std::cout << "  " << name << std::string(name.size() < 24 ? 24 - name.size() : 1, ' ')
              << summary << "\n";
  }
}

// Picks the subcommand and returns its exit status. Help that was asked for is a success, while a
// bare call prints the same text but counts as bad input and returns 2.
int run(const std::vector<std::string>& args) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    printHelp();
    return args.empty() ? 2 : 0;
  }
  // The empty case has returned above, so args[0] exists. Subcommands receive only what follows
  // their own name.
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "call") return quillo::cli::callCommand(rest);
  if (args[0] == "sample") return quillo::cli::sampleCommand(rest);
  if (args[0] == "worksheet") return quillo::cli::worksheetCommand(rest);
  if (args[0] == "serve") return quillo::cli::serveCommand(rest);
  quillo::cli::printErrorLine("quillo-cli: unknown subcommand \"" + args[0] +
                              "\" (see quillo-cli --help)");
  return 2;
}

}  // namespace

// Last stop for standard exceptions from any subcommand: the message goes through printErrorLine,
// so it is escaped like other echoed text, and the status is 2.
int main(int argc, char** argv) {
  try {
    return run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    quillo::cli::printErrorLine(std::string("quillo-cli: ") + error.what());
    return 2;
  }
}
