// The close behaviour as the running program holds it, and everything that
// acts on it: close requests of the main window, the tray menu and the
// `resolve_close` command. The window system is reached only through
// WindowActions, so the rules run without a display.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/close_behavior.h"

namespace quillo::shell {

// What the controller asks of the window system. Failures are the
// implementation's to swallow: none of them is reported to the pupil.
class WindowActions {
 public:
  virtual ~WindowActions() = default;
  virtual void showMainWindow() = 0;  // show, restore if minimized, focus
  virtual void hideMainWindow() = 0;
  virtual void quitProgram() = 0;  // end the event loop with status 0
  // Sends the event `close-ask` to the page, saying whether the dialog may
  // offer the tray; false when it could not be sent.
  virtual bool sendCloseAsk(bool trayOffered) = 0;
  // Sets the marks of the three close-behaviour check items of the tray.
  virtual void setTrayChecks(CloseBehavior current) = 0;
};

enum class CloseDecision { letClose, cancel };

class CloseController {
 public:
  // Without a settings file the value lives in memory only.
  CloseController(WindowActions& actions, std::optional<std::filesystem::path> settingsFile);

  CloseBehavior current() const { return current_; }

  // Reads the settings file once at start-up; a missing or unreadable file
  // leaves the value as it is.
  void load();
  // From now on every change of the value updates the tray's check marks.
  void trayCreated() { trayExists_ = true; }
  // Whether a tray host shows the icon. Without one the window is never
  // hidden: a saved "tray" behaves as "ask" and the dialog offers no tray.
  void setTrayAvailable(bool available) { trayAvailable_ = available; }
  bool trayAvailable() const { return trayAvailable_; }

  // Makes `value` current, saves it (a failed write is ignored) and updates
  // the check marks.
  void setCloseBehavior(CloseBehavior value);

  // A close request of the main window.
  CloseDecision onCloseRequest();
  // A chosen tray menu entry, by id; unknown ids do nothing.
  void onMenuEntry(std::string_view id);
  // The tray icon's activation (the click that shows the window).
  void onTrayActivate();

  // The page's answer to `close-ask`. Returns the error text for an action
  // other than exactly "tray" or "quit", in which case nothing changes.
  std::optional<std::string> resolveClose(std::string_view action, bool remember);

 private:
  WindowActions& actions_;
  std::optional<std::filesystem::path> settingsFile_;
  CloseBehavior current_ = CloseBehavior::ask;
  bool trayExists_ = false;
  bool trayAvailable_ = true;
};

// The tray menu, top to bottom. Entries with inSubmenu follow their submenu.
struct TrayMenuEntry {
  enum class Kind { item, separator, submenu, check };
  Kind kind;
  std::string_view id;
  std::string_view label;
  bool inSubmenu;
  CloseBehavior checkedWhen;  // check items only
};

inline constexpr std::array<TrayMenuEntry, 8> TRAY_MENU{{
    {TrayMenuEntry::Kind::item, "tray-show", "显示主窗口", false, {}},
    {TrayMenuEntry::Kind::separator, "", "", false, {}},
    {TrayMenuEntry::Kind::submenu, "close-behavior", "关闭按钮行为", false, {}},
    {TrayMenuEntry::Kind::check, "close-ask", "每次询问", true, CloseBehavior::ask},
    {TrayMenuEntry::Kind::check, "close-tray", "最小化到托盘（后台运行）", true,
     CloseBehavior::tray},
    {TrayMenuEntry::Kind::check, "close-quit", "直接退出", true, CloseBehavior::quit},
    {TrayMenuEntry::Kind::separator, "", "", false, {}},
    {TrayMenuEntry::Kind::item, "tray-quit", "退出", false, {}},
}};

inline constexpr std::string_view TRAY_ID = "main-tray";
inline constexpr std::string_view BAD_CLOSE_ACTION = "action 必须是 tray 或 quit";

}  // namespace quillo::shell
