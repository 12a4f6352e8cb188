/*
 * Converts the close-button choice to and from a one-member JSON object and stores it in a
 * settings file. Reading passes the whole file to a lenient parser, and writing replaces the file
 * in one step. Nothing is returned when the file cannot be read or is not UTF-8; other unusable
 * content counts as "ask".
 */
#include "shell/gtk/close_behavior.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <nlohmann/json.hpp>

namespace quillo::shell {

std::string_view closeBehaviorName(CloseBehavior value) {
  switch (value) {
    case CloseBehavior::tray:
      return "tray";
    case CloseBehavior::quit:
      return "quit";
    case CloseBehavior::ask:
      break;
  }
  // Serves ask and also a value outside the enumerators, so the result is a valid name in every
  // case.
  return "ask";
}

std::optional<CloseBehavior> closeBehaviorFromFileText(std::string_view text) {
  if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) return std::nullopt;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Parse errors arrive as a discarded value because exceptions are off. JSON such as [] or "tray"
  // parses but is no object, so it gives ask as well.
  if (parsed.is_discarded() || !parsed.is_object()) return CloseBehavior::ask;
  auto action = parsed.find("action");
  // The type is tested before get_ref below, which throws when the member is not a string.
  if (action == parsed.end() || !action->is_string()) return CloseBehavior::ask;
  const auto& name = action->get_ref<const std::string&>();
  if (name == "tray") return CloseBehavior::tray;
  if (name == "quit") return CloseBehavior::quit;
  return CloseBehavior::ask;
}

std::string closeBehaviorFileText(CloseBehavior value) {
  return nlohmann::json{{"action", closeBehaviorName(value)}}.dump();
}

std::optional<CloseBehavior> readCloseBehaviorFile(const std::filesystem::path& file) {
  gchar* contents = nullptr;
  gsize length = 0;
  // On failure GLib leaves `contents` null, so there is nothing to free on this path.
  if (!g_file_get_contents(file.c_str(), &contents, &length, nullptr)) return std::nullopt;
  // Copied by length and not up to the first NUL, so a NUL inside the file reaches the UTF-8 check
  // and is rejected there.
  std::string text(contents, length);
  g_free(contents);
  return closeBehaviorFromFileText(text);
}

bool writeCloseBehaviorFile(const std::filesystem::path& file, CloseBehavior value) {
  std::string folder = file.parent_path().string();
  // The parent path is empty for a bare file name. A failure to create the folder shows up as a
  // failed write below.
  if (!folder.empty()) g_mkdir_with_parents(folder.c_str(), 0700);
  std::string text = closeBehaviorFileText(value);
  return g_file_set_contents_full(file.c_str(), text.data(), static_cast<gssize>(text.size()),
                                  G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr);
}

}  // namespace quillo::shell
