// The backup commands of the desktop window: the page hands over the text
// of a backup and a suggested file name, the pupil picks the file in a
// dialog of the window system, and the shell writes or reads it. Only the
// dialogs touch the window system; they are reached through BackupDialogs.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "api/dispatcher.h"

namespace quillo::shell {

// The largest backup file read: far above what the page's bounded store
// can hold, small enough that a wrong pick cannot fill the memory.
inline constexpr std::size_t MAX_BACKUP_FILE_BYTES = 8 * 1024 * 1024;

class BackupDialogs {
 public:
  virtual ~BackupDialogs() = default;
  // The file the pupil chose to save to, or nothing when cancelled.
  virtual std::optional<std::filesystem::path> chooseSaveFile(const std::string& suggestedName) = 0;
  // The file the pupil chose to open, or nothing when cancelled.
  virtual std::optional<std::filesystem::path> chooseOpenFile() = 0;
};

// A file name for the save dialog: the suggestion without folders or
// control characters, ending in ".json"; "quillo-backup.json" when nothing
// usable is left.
std::string backupFileName(std::string_view suggested);

// Writes the text through a temporary file beside the target and renames
// it over the target, so a failed write leaves the old file whole. Returns
// an error text, or nothing on success.
std::optional<std::string> writeBackupFile(const std::filesystem::path& file,
                                           std::string_view text);

struct BackupRead {
  std::optional<std::string> text;
  std::string error;  // when there is no text
};

// Reads a whole file of at most `maxBytes`.
BackupRead readBackupFile(const std::filesystem::path& file,
                          std::size_t maxBytes = MAX_BACKUP_FILE_BYTES);

// Adds `save_backup_file` {text, suggestedName} → {saved} and
// `open_backup_file` {} → {text} or {cancelled: true}. The dialogs must
// outlive the dispatcher.
void addBackupCommands(api::Dispatcher& dispatcher, BackupDialogs& dialogs);

}  // namespace quillo::shell
