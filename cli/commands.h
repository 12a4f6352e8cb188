// Subcommands of quillo-cli. Each returns the process exit status:
// 0 on success, 2 on bad input.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillo::cli {

// The text with control characters and bytes that are not UTF-8 written as
// \xNN, so that input echoed in a message stays on one line and cannot drive
// the terminal.
std::string printable(std::string_view text);
// Writes printable(text) and a line break to standard error.
void printErrorLine(std::string_view text);

int callCommand(const std::vector<std::string>& args);
int sampleCommand(const std::vector<std::string>& args);
int worksheetCommand(const std::vector<std::string>& args);
int serveCommand(const std::vector<std::string>& args);

}  // namespace quillo::cli
