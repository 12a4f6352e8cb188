// Answers page requests from the asset table compiled into the program. The
// HTTP server and the desktop shell both serve the page through this handler.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillo::assets {

struct AssetResponse {
  int status = 200;         // 200, or 404 when no asset matches
  std::string contentType;  // e.g. "text/html; charset=utf-8"
  std::string body;         // decompressed bytes
};

// `path` is the request path as received (percent-encoded, may end in "/").
AssetResponse serveAsset(std::string_view path);

// The bytes of the page file at exactly `path` ("/" + its path in the page
// folder, e.g. "/vendor/katex/katex.min.js"); nothing if the program carries
// no such file or its packed bytes are damaged.
std::optional<std::string> packedPageFile(std::string_view path);

}  // namespace quillo::assets
