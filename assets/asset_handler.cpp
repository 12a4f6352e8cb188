/*
 * Finds packed page files in a table sorted by path, unpacks them with Brotli and picks their
 * content type. A page request is decoded and tried under several names, ending at the entry page,
 * whereas packedPageFile accepts an exact path and nothing else. Both paths share the same lookup
 * and the same size check on the unpacked bytes.
 */
#include "assets/asset_handler.h"

#include <brotli/decode.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "assets/asset_resolver.h"

namespace quillo::assets {
namespace {

constexpr std::string_view ENTRY_PAGE = "/index.html";

constexpr std::string_view HTML_TYPE = "text/html; charset=utf-8";
constexpr std::string_view PNG_TYPE = "image/png";
constexpr std::string_view FONT_TYPE = "application/font-woff";
constexpr std::string_view UNKNOWN_TYPE = "application/octet-stream";

struct ExtensionType {
  std::string_view extension;  // lower case, without the dot
  std::string_view contentType;
};

constexpr std::array<ExtensionType, 13> EXTENSION_TYPES = {{
    {"html", HTML_TYPE},
    {"htm", HTML_TYPE},
    {"css", "text/css; charset=utf-8"},
    {"js", "text/javascript; charset=utf-8"},
    {"mjs", "text/javascript; charset=utf-8"},
    {"json", "application/json"},
    {"txt", "text/plain; charset=utf-8"},
    {"png", PNG_TYPE},
    {"svg", "image/svg+xml"},
    {"ico", "image/x-icon"},
    {"woff2", FONT_TYPE},
    {"woff", FONT_TYPE},
    {"ttf", "font/ttf"},
}};

// Returns -1 for anything but a hex digit, which percentDecode uses to recognise a broken escape.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Changes ASCII letters alone and ignores the locale, so bytes of UTF-8 characters are left as
// they are.
char lowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (lowerAscii(text[i]) != lowerAscii(prefix[i])) return false;
  }
  return true;
}

// An HTML document: optional byte order mark and white space, then a doctype
// or an html tag, closed by a space or ">".
bool looksLikeHtml(std::string_view body) {
  if (body.starts_with("\xEF\xBB\xBF")) body.remove_prefix(3);
  while (!body.empty() && (body[0] == ' ' || body[0] == '\t' || body[0] == '\n' ||
                           body[0] == '\r' || body[0] == '\f')) {
    body.remove_prefix(1);
  }
  for (const std::string_view opening :
       {std::string_view("<!doctype html"), std::string_view("<html")}) {
    // The length test must come before the index, because the body may end right after the
    // opening. The character that follows rules out longer names such as "<htmlx".
    if (startsWithIgnoringCase(body, opening) && body.size() > opening.size() &&
        (body[opening.size()] == ' ' || body[opening.size()] == '>')) {
      return true;
    }
  }
  return false;
}

// Looks at the last path segment alone, so "/v1.2/readme" has no extension and "/a/b.min.js" gives
// "js".
std::string_view extensionOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
}

}  // namespace

// A binary search, so the table must be sorted by path in byte order or existing entries can be
// missed. lower_bound stops at the first path not less than the key, which is why equality is
// tested afterwards. The result points into the table.
const AssetEntry* findAsset(std::span<const AssetEntry> table, std::string_view path) {
  const auto it = std::lower_bound(
      table.begin(), table.end(), path,
      [](const AssetEntry& entry, std::string_view key) { return entry.path < key; });
  return (it != table.end() && it->path == path) ? &*it : nullptr;
}

std::string percentDecode(std::string_view encoded) {
  std::string bytes;
  bytes.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    // "%41" becomes 4 × 16 + 1 = 65, the letter A. An escape that is cut short or has a wrong
    // digit, such as "%4" at the end or "%zz", is copied as written. Decoded bytes are not
    // examined again, so "%2541" gives "%41".
    if (encoded[i] == '%' && i + 2 < encoded.size() && hexValue(encoded[i + 1]) >= 0 &&
        hexValue(encoded[i + 2]) >= 0) {
      bytes += static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
      i += 2;
    } else {
      bytes += encoded[i];
    }
  }
  // ICU replaces each ill-formed UTF-8 subsequence with U+FFFD.
  std::string text;
  icu::UnicodeString::fromUTF8(bytes).toUTF8String(text);
  return text;
}

const AssetEntry* resolveAsset(std::span<const AssetEntry> table, std::string_view requestPath) {
  // One trailing slash is removed before decoding, so an encoded slash at the end is kept as part
  // of the name.
  if (requestPath.ends_with('/')) requestPath.remove_suffix(1);
  std::string path = percentDecode(requestPath);
  if (path.empty()) {
    path = "index.html";
  } else if (path.front() == '/') {
    path.erase(0, 1);
  }
  // The order sets the priority: "/docs/" tries "/docs", "/docs.html", "/docs/index.html" and then
  // the entry page. An unknown path therefore gets the entry page, and nullptr is returned only
  // when the table lacks that too.
  const std::string candidates[] = {"/" + path, "/" + path + ".html", "/" + path + "/index.html",
                                    std::string(ENTRY_PAGE)};
  for (const std::string& candidate : candidates) {
    if (const AssetEntry* entry = findAsset(table, candidate)) return entry;
  }
  return nullptr;
}

// The bytes are examined before the name, so a recognised HTML, PNG or WOFF2 body gets its type
// whatever its extension says. The extension decides for the rest, in any letter case.
std::string contentTypeFor(std::string_view servedPath, std::string_view body) {
  if (looksLikeHtml(body)) return std::string(HTML_TYPE);
  if (body.starts_with("\x89PNG\r\n\x1A\n")) return std::string(PNG_TYPE);
  if (body.starts_with("wOF2")) return std::string(FONT_TYPE);
  std::string extension(extensionOf(servedPath));
  std::transform(extension.begin(), extension.end(), extension.begin(), lowerAscii);
  for (const ExtensionType& known : EXTENSION_TYPES) {
    if (known.extension == extension) return std::string(known.contentType);
  }
  return std::string(UNKNOWN_TYPE);
}

std::optional<std::string> decompress(const AssetEntry& entry) {
  std::string body(entry.originalSize, '\0');
  std::uint8_t emptyBuffer = 0;  // the decoder wants a valid pointer even for no output
  // Passed in as the room available and set by the decoder to the bytes written. Comparing it with
  // originalSize afterwards catches data that unpacks cleanly but comes out too short.
  std::size_t decodedSize = body.size();
  const BrotliDecoderResult result = BrotliDecoderDecompress(
      entry.compressed.size(), reinterpret_cast<const std::uint8_t*>(entry.compressed.data()),
      &decodedSize, body.empty() ? &emptyBuffer : reinterpret_cast<std::uint8_t*>(body.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decodedSize != entry.originalSize) {
    return std::nullopt;
  }
  return body;
}

AssetResponse serveAssetFrom(std::span<const AssetEntry> table, std::string_view requestPath) {
  const AssetEntry* entry = resolveAsset(table, requestPath);
  if (entry == nullptr) return {404, "text/plain; charset=utf-8", "not found"};
  std::optional<std::string> body = decompress(*entry);
  // Only a broken build can get here; answering 200 with a wrong body would
  // hide it.
  if (!body) return {500, "text/plain; charset=utf-8", "damaged asset"};
  // The type is worked out before the body is moved into the response, and from the path of the
  // entry found, which can differ from the one requested.
  std::string contentType = contentTypeFor(entry->path, *body);
  return {200, std::move(contentType), std::move(*body)};
}

AssetResponse serveAsset(std::string_view path) {
  return serveAssetFrom(embeddedAssets(), path);
}

// No decoding and no fallback here, so a missing file gives nothing instead of the entry page's
// bytes.
std::optional<std::string> packedPageFile(std::string_view path) {
  const AssetEntry* entry = findAsset(embeddedAssets(), path);
  return entry ? decompress(*entry) : std::nullopt;
}

}  // namespace quillo::assets
