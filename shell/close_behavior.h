// What the window's close button does, and its settings file
// close-behavior.json: one compact JSON object {"action":"ask|tray|quit"}.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillo::shell {

enum class CloseBehavior { ask, tray, quit };

// "ask", "tray" or "quit": the name in the file and on the bridge.
std::string_view closeBehaviorName(CloseBehavior value);

// The value a file's text stands for, read leniently: text that is not UTF-8
// gives nothing (the caller keeps its current value); text that is not JSON,
// lacks a text member "action" or names anything but exactly "tray" or "quit"
// gives ask.
std::optional<CloseBehavior> closeBehaviorFromFileText(std::string_view text);

// The compact file text, e.g. {"action":"tray"} (no spaces, no line break).
std::string closeBehaviorFileText(CloseBehavior value);

// Reads the file; nothing when it is missing, unreadable, not a regular file,
// larger than 64 KiB or not UTF-8. Never blocks on a FIFO.
std::optional<CloseBehavior> readCloseBehaviorFile(const std::filesystem::path& file);

// Replaces the file through a temporary file that is flushed to disk and then
// renamed over it, so a crash or a full disk leaves either the old file or
// the new one, never a truncated one. Creates missing parent folders.
// Returns false when the file could not be written.
bool writeCloseBehaviorFile(const std::filesystem::path& file, CloseBehavior value);

}  // namespace quillo::shell
