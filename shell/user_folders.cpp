/*
 * Builds the program's per-user paths by appending its identifier to GLib's base directories.
 */
#include "shell/user_folders.h"

#include <glib.h>

#include <string>

#include "shell/app_identity.h"

namespace quillo::shell {

namespace {

std::filesystem::path under(const char* base) {
  return std::filesystem::path(base) / std::string(APP_IDENTITY.identifier);
}

}  // namespace

UserFolders userFolders() {
  UserFolders folders;
  const char* config = g_get_user_config_dir();
  // Without a configuration base the folder stays unset, and DesktopShell then passes the close
  // controller no settings file.
  if (config != nullptr && *config != '\0') folders.config = under(config);
  folders.data = under(g_get_user_data_dir());
  folders.cache = under(g_get_user_cache_dir());
  folders.logs = under(g_get_user_state_dir()) / "logs";
  return folders;
}

}  // namespace quillo::shell
