// The per-user folders of the program, all named by the identifier.
#pragma once

#include <filesystem>
#include <optional>

namespace quillo::shell {

struct UserFolders {
  // Settings (close-behavior.json); the counterpart of the roaming folder.
  std::optional<std::filesystem::path> config;
  std::filesystem::path data;  // the webview's persistent profile, the tray icon
  std::filesystem::path cache;
  std::filesystem::path logs;
};

UserFolders userFolders();

}  // namespace quillo::shell
