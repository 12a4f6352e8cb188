// The one logging facility: level Info, to standard output and to one file of
// at most 40000 bytes. GLib, GTK and WebKit messages are routed into it; the
// shell's own code writes no records.
#pragma once

#include <filesystem>
#include <string_view>

namespace quillo::shell {

// Creates `folder` when missing and opens "<fileStem>.log" in it. Throws
// std::exception when the file cannot be opened.
void startLogging(const std::filesystem::path& folder, std::string_view fileStem);

// Flushes and closes the file; later GLib messages go to standard error.
void stopLogging();

}  // namespace quillo::shell
