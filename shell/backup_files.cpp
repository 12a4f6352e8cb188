/*
 * Registers the commands that save and open a backup, and does the file work behind them. Saving
 * checks the text's size, cleans the suggested name, asks for a path and writes there through a
 * temporary file; opening asks for a path and reads it up to a limit. Failures travel back as
 * messages, which the command handlers throw as argument errors, while a cancelled dialog is an
 * ordinary result.
 */
#include "shell/backup_files.h"

#include <fstream>
#include <system_error>

namespace quillo::shell {

namespace fs = std::filesystem;

// For example, "a/b:c" becomes "bc.json", while "notes/" leaves nothing and gives the fallback
// name.
std::string backupFileName(std::string_view suggested) {
  std::string name;
  for (char c : suggested) {
    if (c == '/' || c == '\\') {
      name.clear();  // only the last path component counts
      continue;
    }
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ':') continue;
    name.push_back(c);
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  if (name.empty() || name.size() > 200) return "quillo-backup.json";
  // The length test comes first because size() - 5 would wrap around for a shorter name. Case
  // matters: "x.JSON" becomes "x.JSON.json".
  if (name.size() < 5 || name.compare(name.size() - 5, 5, ".json") != 0) name += ".json";
  return name;
}

std::optional<std::string> writeBackupFile(const fs::path& file, std::string_view text) {
  fs::path temporary = file;
  temporary += ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + temporary.string();
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffered bytes, so a write that fails only then, as on a full disk, is
    // caught by the test below.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return "cannot write " + temporary.string();
    }
  }
  std::error_code error;
  // The temporary file sits beside the target, so the rename replaces an older backup only once
  // the new text is written.
  fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return "cannot write " + file.string() + ": " + error.message();
  }
  return std::nullopt;
}

BackupRead readBackupFile(const fs::path& file, std::size_t maxBytes) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {std::nullopt, "not a file"};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {std::nullopt, "cannot read the file"};
  std::string text;
  char buffer[65536];
  // Read in pieces and stop past the limit, whatever size the file claims.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    // The last piece is usually short: read() then fails but gcount() is above zero. A file of
    // 70000 bytes arrives as 65536 and 4464.
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) return {std::nullopt, "the file is too large for a backup"};
  }
  if (in.bad()) return {std::nullopt, "cannot read the file"};
  return {std::move(text), ""};
}

// The handlers keep a reference to the dialogs, which must outlive them.
void addBackupCommands(api::Dispatcher& dispatcher, BackupDialogs& dialogs) {
  dispatcher.add("save_backup_file",
                 "{text, suggestedName} asks where to save a backup and writes it, {saved}",
                 [&dialogs](const api::Args& args) {
                   std::string text = args.string("text");
                   // Checked before the dialog opens, so nobody picks a file for a text that will
                   // be refused.
                   if (text.size() > MAX_BACKUP_FILE_BYTES) {
                     throw api::ArgumentError{"argument \"text\" is too large for a backup"};
                   }
                   auto file = dialogs.chooseSaveFile(backupFileName(args.string("suggestedName")));
                   if (!file) return api::Json{{"saved", false}};
                   if (auto error = writeBackupFile(*file, text)) throw api::ArgumentError{*error};
                   return api::Json{{"saved", true}};
                 });

  dispatcher.add("open_backup_file", "asks for a backup file and reads it, {text} or {cancelled}",
                 [&dialogs](const api::Args&) {
                   auto file = dialogs.chooseOpenFile();
                   if (!file) return api::Json{{"cancelled", true}};
                   BackupRead read = readBackupFile(*file);
                   if (!read.text) throw api::ArgumentError{read.error, true};
                   return api::Json{{"text", *read.text}};
                 });
}

}  // namespace quillo::shell
