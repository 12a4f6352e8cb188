// Subcommands of quillo-cli. Each returns the process exit status:
// 0 on success, 2 on bad input.
#pragma once

#include <string>
#include <vector>

namespace quillo::cli {

int callCommand(const std::vector<std::string>& args);
int sampleCommand(const std::vector<std::string>& args);
#ifdef QUILLO_WITH_SERVER
int serveCommand(const std::vector<std::string>& args);
#endif

}  // namespace quillo::cli
