// The page files compiled into the program: one entry per file of the page
// folder, Brotli-compressed, sorted by path.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace quillo::assets {

struct AssetEntry {
  std::string_view path;        // "/" + path inside the page folder, e.g. "/index.html"
  std::string_view compressed;  // Brotli stream
  std::size_t originalSize = 0;
};

// The table generated at build time from the page folder.
std::span<const AssetEntry> embeddedAssets();

// Exact, case-sensitive lookup in a table sorted by path; nullptr if absent.
const AssetEntry* findAsset(std::span<const AssetEntry> table, std::string_view path);

}  // namespace quillo::assets
