// The save and open dialogs of the backup commands, as native file choosers
// over the main window.
#pragma once

#include <gtk/gtk.h>

#include <functional>

#include "shell/backup_files.h"

namespace quillo::shell {

class NativeBackupDialogs final : public BackupDialogs {
 public:
  // `parent` gives the window the dialogs belong to (null: none).
  explicit NativeBackupDialogs(std::function<GtkWindow*()> parent) : parent_(std::move(parent)) {}

  std::optional<std::filesystem::path> chooseSaveFile(const std::string& suggestedName) override;
  std::optional<std::filesystem::path> chooseOpenFile() override;

 private:
  std::function<GtkWindow*()> parent_;
};

}  // namespace quillo::shell
