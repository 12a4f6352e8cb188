// The steps of answering a page request, each usable on any sorted table so
// the rules can be checked on a small fixture.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assets/asset_handler.h"
#include "assets/asset_table.h"

namespace quillo::assets {

// Percent-decodes a request path; "%" not followed by two hex digits stays as
// it is, and byte sequences that are not UTF-8 become U+FFFD.
std::string percentDecode(std::string_view encoded);

// The table entry that answers `requestPath`: the path itself, then with
// ".html", then with "/index.html", then "/index.html"; nullptr if none exists.
const AssetEntry* resolveAsset(std::span<const AssetEntry> table, std::string_view requestPath);

// The content type of a served file: from its leading bytes where they carry
// a known signature (HTML, PNG, WOFF2), else from the extension of its path.
std::string contentTypeFor(std::string_view servedPath, std::string_view body);

// The decompressed bytes of an entry, or nothing if the stream is damaged or
// does not decode to exactly the recorded size.
std::optional<std::string> decompress(const AssetEntry& entry);

// serveAsset on the given table.
AssetResponse serveAssetFrom(std::span<const AssetEntry> table, std::string_view requestPath);

}  // namespace quillo::assets
