/*
 * Turns the close-button choice into a one-member JSON object and back, and keeps it in a small
 * settings file. Reading goes from an open descriptor through a size-limited loop to a lenient
 * parser; writing builds the text and replaces the file in one step. An empty optional means that
 * no value could be taken from the file, while a readable file with unusable JSON counts as "ask".
 */
#include "shell/close_behavior.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <nlohmann/json.hpp>

namespace quillo::shell {

namespace {

// The file holds one short object; anything much larger is not a settings file.
constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 64 * 1024;

}  // namespace

std::string_view closeBehaviorName(CloseBehavior value) {
  switch (value) {
    case CloseBehavior::tray:
      return "tray";
    case CloseBehavior::quit:
      return "quit";
    case CloseBehavior::ask:
      break;
  }
  // Reached for ask and for a value outside the enumerators. The switch has no default, so a
  // compiler can warn when a new enumerator is not handled.
  return "ask";
}

std::optional<CloseBehavior> closeBehaviorFromFileText(std::string_view text) {
  // An embedded NUL byte also fails this check, since GLib accepts none within the given length.
  if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error gives a discarded value. An empty file ends here too: zero
  // bytes are valid UTF-8 but not JSON, so the result is ask and not nothing.
  if (parsed.is_discarded() || !parsed.is_object()) return CloseBehavior::ask;
  auto action = parsed.find("action");
  if (action == parsed.end() || !action->is_string()) return CloseBehavior::ask;
  // The reference points into `parsed`; get_ref would throw for another type, hence the is_string
  // test before it.
  const auto& name = action->get_ref<const std::string&>();
  if (name == "tray") return CloseBehavior::tray;
  if (name == "quit") return CloseBehavior::quit;
  return CloseBehavior::ask;
}

std::string closeBehaviorFileText(CloseBehavior value) {
  return nlohmann::json{{"action", closeBehaviorName(value)}}.dump();
}

std::optional<CloseBehavior> readCloseBehaviorFile(const std::filesystem::path& file) {
  // Opened without blocking and read only when it is a regular file of a
  // settings file's size: a FIFO or a device in its place must not hold up
  // start-up.
  const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string text;
  struct stat info {};
  // The size is checked first so that an oversized file is refused without reading it. The type is
  // taken from the open descriptor, so it describes the very file that is read.
  bool readable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
                  static_cast<std::size_t>(info.st_size) <= MAX_SETTINGS_FILE_BYTES;
  while (readable) {
    char buffer[4096];
    const ssize_t count = read(fd, buffer, sizeof buffer);
    // A signal interrupted the read before any data came; `readable` is still true, so the loop
    // tries again.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) {
      // Zero is the end of the file and a success; a negative count is a read error and discards
      // what was collected.
      readable = count == 0;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    // Counted again because the file can grow after fstat. Exactly 65536 bytes still pass and the
    // next read finds the end; one byte more stops the loop with `readable` false.
    readable = text.size() <= MAX_SETTINGS_FILE_BYTES;
  }
  close(fd);
  if (!readable) return std::nullopt;
  return closeBehaviorFromFileText(text);
}

bool writeCloseBehaviorFile(const std::filesystem::path& file, CloseBehavior value) {
  std::string folder = file.parent_path().string();
  // A bare file name has no parent path, so nothing is created. The result is not checked: if the
  // folder is still missing, the write below fails and returns false.
  if (!folder.empty()) g_mkdir_with_parents(folder.c_str(), 0700);
  std::string text = closeBehaviorFileText(value);
  return g_file_set_contents_full(file.c_str(), text.data(), static_cast<gssize>(text.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr);
}

}  // namespace quillo::shell
