/*
 * Checks how a suggested backup name is cleaned, then drives the save and open commands through a
 * dispatcher against a temporary folder. The commands are registered with a dialog object whose
 * answers are plain fields, so a test changes the user's choice between calls by setting a field.
 * A cancelled dialog counts as a successful call with its own reply, while a file that cannot be
 * written or is too large comes back as badArguments.
 */
#include "shell/backup_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "api/dispatcher.h"

namespace quillo::shell {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path freshFolder() {
  // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string and
  // not a literal.
  std::string pattern = (fs::temp_directory_path() / "quillo-backup-XXXXXX").string();
  return fs::path(mkdtemp(pattern.data()));
}

// Answers the dialogs with fixed choices and remembers the suggested name.
class ChosenFiles : public BackupDialogs {
 public:
  // Empty means the user cancelled, which is the state both dialogs start in.
  std::optional<fs::path> save;
  std::optional<fs::path> open;
  std::string suggested;

  std::optional<fs::path> chooseSaveFile(const std::string& name) override {
    suggested = name;
    return save;
  }
  std::optional<fs::path> chooseOpenFile() override { return open; }
};

// Both slash kinds end a folder part, control characters are dropped, and a name with nothing
// usable left gets the default: "dir/" has no text after its slash, so it becomes
// quillo-backup.json.
TEST(BackupFileName, KeepsOnlyAPlainJsonName) {
  const struct {
    const char* suggested;
    const char* want;
  } cases[] = {
      {"quillo-backup-2026-12-16.json", "quillo-backup-2026-12-16.json"},
      {"../../etc/passwd", "passwd.json"},
      {"C:\\Users\\x\\备份.json", "备份.json"},
      {"a\nb\tc.json", "abc.json"},
      {"..", "quillo-backup.json"},
      {"", "quillo-backup.json"},
      {"dir/", "quillo-backup.json"},
      {"notes", "notes.json"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backupFileName(c.suggested), c.want) << c.suggested;
  }
}

TEST(BackupCommands, SaveWritesTheChosenFileAndCancelWritesNothing) {
  fs::path folder = freshFolder();
  ChosenFiles dialogs;
  api::Dispatcher dispatcher;
  addBackupCommands(dispatcher, dialogs);

  auto cancelled =
      dispatcher.call("save_backup_file", {{"text", "{}"}, {"suggestedName", "b.json"}});
  ASSERT_EQ(cancelled.status, api::Outcome::Status::ok);
  EXPECT_EQ(cancelled.value.dump(), R"({"saved":false})");
  EXPECT_TRUE(fs::is_empty(folder));

  dialogs.save = folder / "b.json";
  {
    // The inner block closes the stream, so the old text is on disk before the command replaces
    // it.
    std::ofstream old(*dialogs.save);
    old << "old backup";
  }
  auto saved =
      dispatcher.call("save_backup_file", {{"text", "{\"format\":1}"}, {"suggestedName", "x/b"}});
  ASSERT_EQ(saved.status, api::Outcome::Status::ok) << saved.error;
  EXPECT_EQ(saved.value.dump(), R"({"saved":true})");
  // The dialog receives the cleaned name: "x/b" loses its folder and gains the extension.
  EXPECT_EQ(dialogs.suggested, "b.json");
  EXPECT_EQ(contentsOf(folder / "b.json"), "{\"format\":1}");
  EXPECT_FALSE(fs::exists(folder / "b.json.part"));

  // An unwritable target is reported, not taken for saved.
  dialogs.save = folder / "missing-folder" / "c.json";
  auto failed = dispatcher.call("save_backup_file", {{"text", "{}"}, {"suggestedName", "c"}});
  EXPECT_EQ(failed.status, api::Outcome::Status::badArguments);
  fs::remove_all(folder);
}

TEST(BackupCommands, OpenReadsTheChosenFileWithinTheLimit) {
  fs::path folder = freshFolder();
  ChosenFiles dialogs;
  api::Dispatcher dispatcher;
  addBackupCommands(dispatcher, dialogs);

  EXPECT_EQ(dispatcher.call("open_backup_file", api::Json::object()).value.dump(),
            R"({"cancelled":true})");

  dialogs.open = folder / "in.json";
  {
    std::ofstream in(*dialogs.open, std::ios::binary);
    in << "{\"备份\":true}";
  }
  auto opened = dispatcher.call("open_backup_file", api::Json::object());
  ASSERT_EQ(opened.status, api::Outcome::Status::ok) << opened.error;
  EXPECT_EQ(opened.value["text"], "{\"备份\":true}");

  {
    std::ofstream big(folder / "big.json", std::ios::binary);
    // One byte over the limit is refused below, and the same file passes once the limit is raised
    // by one, so the limit itself is still allowed.
    big << std::string(MAX_BACKUP_FILE_BYTES + 1, ' ');
  }
  EXPECT_EQ(readBackupFile(folder / "big.json", MAX_BACKUP_FILE_BYTES).error,
            "the file is too large for a backup");
  EXPECT_TRUE(readBackupFile(folder / "big.json", MAX_BACKUP_FILE_BYTES + 1).text.has_value());
  // A folder and an absent file both give no text.
  EXPECT_FALSE(readBackupFile(folder).text.has_value());
  EXPECT_FALSE(readBackupFile(folder / "absent.json").text.has_value());

  dialogs.open = folder / "big.json";
  auto refused = dispatcher.call("open_backup_file", api::Json::object());
  EXPECT_EQ(refused.status, api::Outcome::Status::badArguments);
  EXPECT_EQ(refused.error, "the file is too large for a backup");
  fs::remove_all(folder);
}

}  // namespace
}  // namespace quillo::shell
