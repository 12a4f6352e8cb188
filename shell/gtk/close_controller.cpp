/*
 * Applies the close-button choice to close requests, tray entries and the page's answer to the
 * close question. One current value drives them all: load takes it from the settings file, and
 * setCloseBehavior changes, saves and shows it. A close request lets the window close only when
 * that value is quit; otherwise the program keeps running.
 */
#include "shell/gtk/close_controller.h"

#include <utility>

namespace quillo::shell {

// Keeps a reference to `actions`, which must live longer than the controller.
CloseController::CloseController(WindowActions& actions,
                                 std::optional<std::filesystem::path> settingsFile)
    : actions_(actions), settingsFile_(std::move(settingsFile)) {}

void CloseController::load() {
  if (!settingsFile_) return;
  // An empty result leaves the value held so far in place.
  if (auto stored = readCloseBehaviorFile(*settingsFile_)) current_ = *stored;
}

// The new value counts at once, whether or not the write succeeds. The marks are sent only after
// the tray exists.
void CloseController::setCloseBehavior(CloseBehavior value) {
  current_ = value;
  if (settingsFile_) writeCloseBehaviorFile(*settingsFile_, value);
  if (trayExists_) actions_.setTrayChecks(current_);
}

CloseDecision CloseController::onCloseRequest() {
  switch (current_) {
    case CloseBehavior::quit:
      return CloseDecision::letClose;
    case CloseBehavior::tray:
      actions_.hideMainWindow();
      break;
    case CloseBehavior::ask:
      // When the question cannot reach the page, the window is hidden, so the click on the close
      // button still has a visible effect. When it is sent, the window stays open until
      // resolveClose brings the answer.
      if (!actions_.sendCloseAsk()) actions_.hideMainWindow();
      break;
  }
  return CloseDecision::cancel;
}

// The three close entries only change the stored choice; they neither hide the window nor quit.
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
    // Returned before the value, the file or the window is touched.
    return std::string(BAD_CLOSE_ACTION);
  }
  // The choice is stored first, since quitProgram ends the event loop. Without `remember`, the
  // action happens once and the next close request follows the old value.
  if (remember) setCloseBehavior(chosen);
  if (chosen == CloseBehavior::tray) {
    actions_.hideMainWindow();
  } else {
    actions_.quitProgram();
  }
  return std::nullopt;
}

}  // namespace quillo::shell
