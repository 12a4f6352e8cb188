/*
 * Decides what happens when the window is asked to close, when a tray entry is chosen and when the
 * page answers the close question. All paths work on one current value, which is read from the
 * settings file by load and changed later through setCloseBehavior. Whether a tray icon is
 * available decides if the window may be hidden at all.
 */
#include "shell/close_controller.h"

#include <utility>

namespace quillo::shell {

// `actions` is kept as a reference and must outlive the controller.
CloseController::CloseController(WindowActions& actions,
                                 std::optional<std::filesystem::path> settingsFile)
    : actions_(actions), settingsFile_(std::move(settingsFile)) {}

// Assigns the value directly instead of calling setCloseBehavior, so loading neither rewrites the
// file nor touches the tray's marks.
void CloseController::load() {
  if (!settingsFile_) return;
  if (auto stored = readCloseBehaviorFile(*settingsFile_)) current_ = *stored;
}

// The value changes before the file is written, so the choice holds for this run even if saving
// fails. An unchanged value is written and marked again as well.
void CloseController::setCloseBehavior(CloseBehavior value) {
  current_ = value;
  if (settingsFile_) writeCloseBehaviorFile(*settingsFile_, value);
  if (trayExists_) actions_.setTrayChecks(current_);
}

CloseDecision CloseController::onCloseRequest() {
  if (current_ == CloseBehavior::quit) return CloseDecision::letClose;
  if (current_ == CloseBehavior::tray && trayAvailable_) {
    actions_.hideMainWindow();
    return CloseDecision::cancel;
  }
  // Reached for ask, and for tray while no icon is available; in that case the page is told not to
  // offer the tray. The close is cancelled because the answer comes later through resolveClose.
  if (actions_.sendCloseAsk(trayAvailable_)) return CloseDecision::cancel;
  // The page cannot ask: hide into the tray, or close when there is none.
  if (!trayAvailable_) return CloseDecision::letClose;
  actions_.hideMainWindow();
  return CloseDecision::cancel;
}

// The ids are those of TRAY_MENU and must change together with it. The submenu's own id,
// "close-behavior", matches no branch.
void CloseController::onMenuEntry(std::string_view id) {
  if (id == "tray-show") {
    actions_.showMainWindow();
  } else if (id == "tray-quit") {
    actions_.quitProgram();
  } else if (id == "close-ask") {
    setCloseBehavior(CloseBehavior::ask);
  } else if (id == "close-tray") {
    setCloseBehavior(CloseBehavior::tray);
  } else if (id == "close-quit") {
    setCloseBehavior(CloseBehavior::quit);
  }
}

void CloseController::onTrayActivate() {
  actions_.showMainWindow();
}

std::optional<std::string> CloseController::resolveClose(std::string_view action, bool remember) {
  CloseBehavior chosen;
  if (action == "tray") {
    chosen = CloseBehavior::tray;
  } else if (action == "quit") {
    chosen = CloseBehavior::quit;
  } else {
    return std::string(BAD_CLOSE_ACTION);
  }
  // Without a tray, "tray" keeps the window where it is and is not saved.
  if (chosen == CloseBehavior::tray && !trayAvailable_) return std::nullopt;
  // Saved before acting, because quitProgram ends the event loop.
  if (remember) setCloseBehavior(chosen);
  if (chosen == CloseBehavior::tray) {
    actions_.hideMainWindow();
  } else {
    // Quits directly rather than through onCloseRequest, which could ask the same question again.
    actions_.quitProgram();
  }
  return std::nullopt;
}

}  // namespace quillo::shell
