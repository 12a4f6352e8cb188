// quillo-cli worksheet: a printable worksheet with its answer key as one
// self-contained HTML file. KaTeX's script and stylesheet come from the page
// files packed into the program, its fonts embedded as data: URIs, so the
// file prints the same in any browser without a network or the program.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>

#include "api/dispatcher.h"
#include "api/worksheet.h"
#include "assets/asset_handler.h"
#include "cli/commands.h"

namespace quillo::cli {

namespace {

constexpr const char* USAGE =
    "usage: quillo-cli worksheet [--subject S] [--edition E] [--grade G] [--tier T] [--unit U] "
    "[--type Q] [--count N] [--seed N] [--date YYYY-MM-DD] --out FILE.html";

// The trailing slash lets a bare file name, or a "fonts/NAME.woff2" path taken from the
// stylesheet, be appended as it stands.
constexpr std::string_view KATEX_FOLDER = "/vendor/katex/";

// Raised by the helpers below when the sheet cannot be put together or written. worksheetCommand
// catches it, prints its text and returns 2, so each message has to make sense to the user without
// more context.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Turns an absent packed file into a Failure, so callers can use the returned bytes without a
// check of their own.
std::string packedFile(const std::string& path) {
  std::optional<std::string> bytes = assets::packedPageFile(path);
  if (!bytes) throw Failure("the program carries no readable " + path);
  return *bytes;
}

// Takes three bytes at a time as one 24-bit group and writes it as four 6-bit characters; "="
// fills the places of missing bytes. The single byte "M" (0x4D) gives 010011 and 010000, which are
// 19 and 16, so the result is "TQ==". Empty input gives an empty text.
std::string base64(std::string_view bytes) {
  static constexpr char ALPHABET[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned char matters: where char is signed, a byte above 127 would be widened
    // as a negative number and fill the upper bits of the group.
    std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += ALPHABET[(group >> 18) & 63];
    out += ALPHABET[(group >> 12) & 63];
    out += i + 1 < bytes.size() ? ALPHABET[(group >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? ALPHABET[group & 63] : '=';
  }
  return out;
}

// KaTeX's stylesheet with every font reference, url(fonts/NAME.woff2),
// replaced by the font itself.
std::string stylesheetWithFonts() {
  std::string css = packedFile(std::string(KATEX_FOLDER) + "katex.min.css");
  static constexpr std::string_view OPEN = "url(fonts/";
  std::string out;
  std::size_t done = 0;
  // The search runs over the untouched source and resumes at `done`, so embedded font data is
  // never scanned for further references.
  for (std::size_t at = css.find(OPEN); at != std::string::npos; at = css.find(OPEN, done)) {
    std::size_t close = css.find(')', at);
    if (close == std::string::npos) throw Failure("the packed KaTeX stylesheet is cut short");
    // Skips the four characters of "url(" but keeps "fonts/", giving a name such as
    // "fonts/NAME.woff2" that is relative to the KaTeX folder.
    std::string name = css.substr(at + 4, close - at - 4);
    if (!name.ends_with(".woff2")) throw Failure("KaTeX font " + name + " is not WOFF2");
    out += css.substr(done, at - done);
    out +=
        "url(data:font/woff2;base64," + base64(packedFile(std::string(KATEX_FOLDER) + name)) + ")";
    done = close + 1;
  }
  // The text after the last font reference; with no reference at all, `done` is still 0 and this
  // is the whole stylesheet.
  return out + css.substr(done);
}

std::string inlineScript(std::string script) {
  // The text must not close its own element early.
  for (std::size_t at = script.find("</"); at != std::string::npos;
       at = script.find("</", at + 3)) {
    // Inside a JavaScript string "\/" means the same as "/", so "</script>" becomes "<\/script>"
    // without changing the string's value. Two characters become three, which is why the search
    // goes on at `at + 3`.
    script.replace(at, 2, "<\\/");
  }
  return "<script>\n" + script + "\n</script>";
}

// Writes the file beside its final place and renames it, so a failure never
// leaves a half-written sheet under the asked name.
void writeAtomically(const std::filesystem::path& path, const std::string& content) {
  // A bare file name has an empty parent path, so the current folder stands in. The temporary file
  // has to share the folder of the final one, because rename cannot move a file between file
  // systems.
  std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  // mkstemp needs the six X's at the very end and overwrites them in place, so after the call
  // `pattern` holds the real temporary name that rename and remove use.
  std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
  int fd = mkstemp(pattern.data());
  if (fd < 0) {
    throw Failure("cannot write in " + folder.string() + ": " + std::strerror(errno));
  }
  // mkstemp makes the file private; a sheet gets the usual permissions.
  mode_t mask = umask(0);
  // umask can only be read by setting it, so the old mask is put back at once.
  umask(mask);
  // With the common mask 022 this gives 0666 & ~022 = 0644.
  fchmod(fd, 0666 & ~mask);
  std::FILE* file = fdopen(fd, "wb");
  bool written =
      file != nullptr && std::fwrite(content.data(), 1, content.size(), file) == content.size();
  // fclose flushes what is still buffered, so a full disk may show only here and its result counts
  // as much as that of fwrite. It also closes the descriptor; only when fdopen failed does the
  // descriptor need its own close.
  bool closed = file != nullptr ? std::fclose(file) == 0 : close(fd) == 0;
  // The order of the tests matters: rename runs only after a complete write and a successful
  // close, and it replaces an existing file of that name in one step.
  if (!written || !closed || std::rename(pattern.c_str(), path.c_str()) != 0) {
    // Saved first, because remove may change errno before the message is built.
    int error = errno;
    std::remove(pattern.c_str());
    throw Failure("cannot write " + path.string() + ": " + std::strerror(error));
  }
}

int usageError(const std::string& message) {
  printErrorLine("quillo-cli worksheet: " + message + " (" + USAGE + ")");
  return 2;
}

}  // namespace

// Turns the options into arguments for the engine's "worksheet" command, then wraps the returned
// title, CSS and body with the inlined KaTeX files and writes the result. Returns 0 on success and
// 2 for a usage error, an engine error or a Failure.
int worksheetCommand(const std::vector<std::string>& args) {
  // Option → command argument; numbers are passed on as numbers.
  static const std::map<std::string, std::pair<std::string, bool>> OPTIONS = {
      {"--subject", {"subject", false}}, {"--edition", {"edition", false}},
      {"--grade", {"grade", false}},     {"--tier", {"tier", true}},
      {"--unit", {"unit", false}},       {"--type", {"quizType", false}},
      {"--count", {"count", true}},      {"--seed", {"seed", true}},
      {"--date", {"date", false}}};
  // The default subject; a --subject option overwrites it below.
  api::Json arguments = {{"subject", "math"}};
  std::string out;
  // Options come in name and value pairs, hence the step of two. When an option is repeated, the
  // last value wins.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& option = args[i];
    auto known = OPTIONS.find(option);
    // --out is not in the table because it is for this command and not for the engine. It is
    // handled before `known` is dereferenced, so that iterator is valid by then.
    if (known == OPTIONS.end() && option != "--out") {
      return usageError("unknown option \"" + option + "\"");
    }
    if (i + 1 >= args.size()) return usageError(option + " needs a value");
    const std::string& value = args[i + 1];
    if (option == "--out") {
      out = value;
      continue;
    }
    const auto& [name, numeric] = known->second;
    if (!numeric) {
      arguments[name] = value;
      continue;
    }
    // The value is read as JSON, so "12" becomes an integer, while "1.5" and "abc" are refused.
    api::ParsedJson number = api::parseJsonText(value);
    if (!number.value || !number.value->is_number_integer()) {
      return usageError(option + " must be a whole number, not \"" + value + "\"");
    }
    arguments[name] = *number.value;
  }
  if (out.empty()) return usageError("--out FILE.html is required");
  if (std::filesystem::is_directory(out)) return usageError("--out " + out + " is a folder");

  api::Outcome outcome = api::engineDispatcher().call("worksheet", arguments);
  if (outcome.status != api::Outcome::Status::ok) {
    printErrorLine("quillo-cli: " + outcome.error);
    return 2;
  }
  try {
    api::Worksheet sheet;
    sheet.title = outcome.value["title"].get<std::string>();
    sheet.css = outcome.value["css"].get<std::string>();
    sheet.body = outcome.value["body"].get<std::string>();
    std::string head = "<style>\n" + stylesheetWithFonts() + "\n</style>";
    std::string script = inlineScript(packedFile(std::string(KATEX_FOLDER) + "katex.min.js"));
    // By now the stylesheet, fonts and script have all been read, so a missing packed file leaves
    // a sheet already at `out` untouched.
    writeAtomically(out, api::worksheetDocument(sheet, head, script));
  } catch (const Failure& failure) {
    printErrorLine(std::string("quillo-cli worksheet: ") + failure.what());
    return 2;
  }
  // The seed is printed so that the user can pass it back with --seed.
  std::cout << out << " · " << outcome.value["items"].size() << " 题 · 种子 "
            << outcome.value["seed"].get<std::uint64_t>() << "\n";
  return 0;
}

}  // namespace quillo::cli
