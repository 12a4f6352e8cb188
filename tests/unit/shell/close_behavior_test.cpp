/*
 * Covers turning the text of the close-behaviour settings file into a value, and reading and
 * writing that file on a real file system. Parsing has two distinct fallbacks: text that is valid
 * UTF-8 but names no known action means "ask", while a missing, unsuitable or non-UTF-8 file
 * yields no value, so a caller can keep what it has. Writing replaces the file as a whole and
 * returns false on failure with the old content intact.
 */
#include "shell/close_behavior.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace quillo::shell {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "quillo-shell-XXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  // Runs even when an ASSERT leaves the test early, so the folder does not outlive it.
  ~TempFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& file, const std::string& text) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the caller goes on.
  std::ofstream(file, std::ios::binary) << text;
}

TEST(CloseBehaviorFile, ReadsLenientlyAndExactly) {
  struct Case {
    std::string text;
    std::optional<CloseBehavior> expected;
  };
  // Action names match exactly, including case and spaces, and comments or trailing text make the
  // JSON invalid. Unknown extra keys such as "since" are ignored.
  const Case cases[] = {
      {R"({"action":"tray"})", CloseBehavior::tray},
      {R"({"action":"quit"})", CloseBehavior::quit},
      {R"({"action":"ask"})", CloseBehavior::ask},
      {R"( { "action" : "quit", "since": 2024 } )", CloseBehavior::quit},
      {R"({"action":"Tray"})", CloseBehavior::ask},
      {R"({"action":"quit "})", CloseBehavior::ask},
      {R"({"action":3})", CloseBehavior::ask},
      {R"({"action":null})", CloseBehavior::ask},
      {R"({"mode":"tray"})", CloseBehavior::ask},
      {R"(["tray"])", CloseBehavior::ask},
      {R"("tray")", CloseBehavior::ask},
      {"tray", CloseBehavior::ask},
      {"", CloseBehavior::ask},
      {R"({"action":"tray"} trailing)", CloseBehavior::ask},
      {R"({'action':'tray'})", CloseBehavior::ask},
      {"{\"action\":\"tray\"/* note */}", CloseBehavior::ask},
      // Not UTF-8: the current value stays.
      {"{\"action\":\"tray\xff\"}", std::nullopt},
      {"\xc3\x28", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(closeBehaviorFromFileText(c.text), c.expected) << c.text;
  }
}

TEST(CloseBehaviorFile, WritesCompactlyAndReadsBack) {
  TempFolder temp;
  // The parent folder does not exist yet, so the first write has to create it.
  fs::path file = temp.path() / "com.quillo.app" / "close-behavior.json";
  EXPECT_EQ(readCloseBehaviorFile(file), std::nullopt) << "missing file";

  const std::pair<CloseBehavior, std::string> expected[] = {
      {CloseBehavior::tray, R"({"action":"tray"})"},
      {CloseBehavior::quit, R"({"action":"quit"})"},
      {CloseBehavior::ask, R"({"action":"ask"})"},
  };
  for (const auto& [value, text] : expected) {
    ASSERT_TRUE(writeCloseBehaviorFile(file, value));
    EXPECT_EQ(contentsOf(file), text);
    EXPECT_EQ(readCloseBehaviorFile(file), value);
  }
  // The exact sizes show that no newline or padding follows the JSON: 16 bytes for "ask", 17 for
  // "tray".
  EXPECT_EQ(contentsOf(file).size(), 16u);
  ASSERT_TRUE(writeCloseBehaviorFile(file, CloseBehavior::tray));
  EXPECT_EQ(contentsOf(file).size(), 17u);

  // Replaced through a renamed temporary file: nothing else is left behind.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(file.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

TEST(CloseBehaviorFile, LongerOldFileIsReplacedWhole) {
  TempFolder temp;
  fs::path file = temp.path() / "close-behavior.json";
  // Overwriting in place without truncation would leave the tail of this longer text behind the
  // new JSON.
  writeText(file, R"({"action":"ask","note":"a much longer file than the new one"})");
  ASSERT_TRUE(writeCloseBehaviorFile(file, CloseBehavior::quit));
  EXPECT_EQ(contentsOf(file), R"({"action":"quit"})");
}

TEST(CloseBehaviorFile, FailedWriteKeepsTheOldFile) {
  TempFolder temp;
  fs::path blocked = temp.path() / "blocked";
  fs::create_directory(blocked);
  fs::path file = blocked / "close-behavior.json";
  writeText(file, R"({"action":"tray"})");
  // Without write permission on the folder no temporary file can be created or renamed there,
  // although the settings file itself stays writable.
  fs::permissions(blocked, fs::perms::owner_read | fs::perms::owner_exec);
  bool written = writeCloseBehaviorFile(file, CloseBehavior::quit);
  // Restored before the checks, because removing the folder's content later needs write
  // permission.
  fs::permissions(blocked, fs::perms::owner_all);
  if (geteuid() != 0) {
    EXPECT_FALSE(written);  // root writes through folder permissions
  }
  if (!written) {
    EXPECT_EQ(contentsOf(file), R"({"action":"tray"})");
  }

  // A folder where the file should be: the write fails and reports it.
  fs::path folderInstead = temp.path() / "dir.json";
  fs::create_directory(folderInstead);
  EXPECT_FALSE(writeCloseBehaviorFile(folderInstead, CloseBehavior::quit));
  EXPECT_TRUE(fs::is_directory(folderInstead));
}

TEST(CloseBehaviorFile, OnlyRegularFilesOfSettingsSizeAreRead) {
  TempFolder temp;
  // A FIFO with no writer: a blocking open would wait for ever.
  fs::path fifo = temp.path() / "fifo.json";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(readCloseBehaviorFile(fifo), std::nullopt);

  fs::path folder = temp.path() / "folder.json";
  fs::create_directory(folder);
  EXPECT_EQ(readCloseBehaviorFile(folder), std::nullopt);

  fs::path large = temp.path() / "large.json";
  // The JSON is valid and says "tray", so getting no value shows that the size alone rules the
  // file out.
  writeText(large, R"({"action":"tray","pad":")" + std::string(70000, 'x') + "\"}");
  EXPECT_EQ(readCloseBehaviorFile(large), std::nullopt);

  fs::path link = temp.path() / "link.json";
  fs::path target = temp.path() / "target.json";
  writeText(target, R"({"action":"tray"})");
  // A link is followed and judged by its target, which here is a small regular file.
  fs::create_symlink(target, link);
  EXPECT_EQ(readCloseBehaviorFile(link), CloseBehavior::tray);
}

}  // namespace
}  // namespace quillo::shell
