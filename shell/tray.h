// The tray icon "main-tray" and its menu, built from TRAY_MENU. Menu choices
// and the icon's activation go to the close controller, and so does whether
// a tray host (a StatusNotifier watcher on the session bus) is there.
#pragma once

#include <gtk/gtk.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

#include "shell/close_controller.h"

namespace quillo::shell {

class Tray {
 public:
  // `iconFile` is a PNG on disk (tray hosts load icons by name or path);
  // without one the icon has no image.
  Tray(CloseController& controller, const std::optional<std::filesystem::path>& iconFile);
  ~Tray();
  Tray(const Tray&) = delete;
  Tray& operator=(const Tray&) = delete;

  void setChecks(CloseBehavior current);
  // A menu entry chosen by the pupil.
  void chosen(std::string_view id);

 private:
  CloseController& controller_;
  GObject* indicator_ = nullptr;
  guint hostWatch_ = 0;
  std::array<GtkCheckMenuItem*, 3> checks_{};
  std::array<CloseBehavior, 3> checkValues_{};
  bool settingChecks_ = false;
};

}  // namespace quillo::shell
