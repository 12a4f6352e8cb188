// The program's fixed identity and the settings of its one window. Both are
// constants of the build; nothing reads them from the command line or the
// environment.
#pragma once

#include <string_view>

namespace quillo::shell {

struct AppIdentity {
  std::string_view productName;
  std::string_view version;     // major.minor.patch, answered by `app_version`
  std::string_view identifier;  // names the per-user folders and keys the single instance
};

// QUILLO_VERSION comes from the project version in CMakeLists.txt.
inline constexpr AppIdentity APP_IDENTITY{"Tovalin Quillo", QUILLO_VERSION, "com.quillo.app"};

// Sizes are logical (scale-independent) pixels of the content area. The
// position is left to the window manager.
struct WindowRecord {
  std::string_view label;
  std::string_view entryPage;
  std::string_view title;
  int width;
  int height;
  int minWidth;
  int minHeight;
};

inline constexpr WindowRecord MAIN_WINDOW{"main", "index.html", "Tovalin Quillo", 1080, 780,
                                          920,    660};

}  // namespace quillo::shell
