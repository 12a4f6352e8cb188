/*
 * Checks how a request path becomes a response: the path is resolved to a table entry, the entry
 * is decompressed and its size compared, and a content type is chosen from the body and the name.
 * The early tests use small hand-written tables, so their results don't depend on the page folder.
 * The last two walk the table embedded in the program and must hold for whatever files it carries.
 */
#include "assets/asset_handler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "assets/asset_resolver.h"
#include "assets/asset_table.h"

namespace quillo::assets {
namespace {

using namespace std::string_view_literals;

// Path resolution only looks at paths, so the fixture carries no data.
// Sorted by byte order, as the packer writes the real table.
const AssetEntry FIXTURE[] = {
    {"/100%.txt", {}, 0},
    {"/a b.txt", {}, 0},
    {"/about.html", {}, 0},
    {"/docs/index.html", {}, 0},
    {"/index.html", {}, 0},
    {"/style.css", {}, 0},
    {"/vendor/katex/fonts/KaTeX_Main-Regular.woff2", {}, 0},
    {"/\xE4\xB8\xAD\xE6\x96\x87.js", {}, 0},  // "/中文.js"
    {"/\xEF\xBF\xBD.txt", {}, 0},             // "/" U+FFFD ".txt"
};

// string_view compares chars as unsigned bytes, so the names starting with \xE4 and \xEF come
// after the ASCII ones, and "/a b.txt" comes before "/about.html" because a space is below "b". A
// new fixture row has to be put in at its byte-order place.
TEST(AssetResolution, FixtureIsSortedLikeTheGeneratedTable) {
  EXPECT_TRUE(
      std::is_sorted(std::begin(FIXTURE), std::end(FIXTURE),
                     [](const AssetEntry& a, const AssetEntry& b) { return a.path < b.path; }));
}

// Traced for "/docs/": the last slash goes, no entry is called "/docs" or "/docs.html", and
// "/docs/index.html" answers. The "%2F" row shows that the trailing slash is judged before
// decoding, since a decoded one stays part of the name.
TEST(AssetResolution, RequestPathsResolveToTheirEntries) {
  struct Case {
    std::string_view request;
    std::string_view served;
  };
  const Case cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/index.html", "/index.html"},
      {"/style.css", "/style.css"},
      {"/style.css/", "/style.css"},   // one trailing "/" is dropped
      {"style.css", "/style.css"},     // no leading "/" at all
      {"//style.css", "/index.html"},  // only one leading "/" is dropped
      {"/about", "/about.html"},       // ".html" fallback
      {"/docs", "/docs/index.html"},   // "/index.html" fallback
      {"/docs/", "/docs/index.html"},
      {"/missing", "/index.html"},    // entry page fallback
      {"/Style.css", "/index.html"},  // lookups are case-sensitive
      {"/vendor/katex/fonts/KaTeX_Main-Regular.woff2",
       "/vendor/katex/fonts/KaTeX_Main-Regular.woff2"},
      {"/vendor/katex/fonts/KaTeX_Main-Regular.woff", "/index.html"},
      {"/a%20b.txt", "/a b.txt"},
      {"/%E4%B8%AD%E6%96%87.js", "/\xE4\xB8\xAD\xE6\x96\x87.js"},
      {"/%e4%b8%ad%e6%96%87.js", "/\xE4\xB8\xAD\xE6\x96\x87.js"},  // lower-case hex
      {"/%FF.txt", "/\xEF\xBF\xBD.txt"},                           // invalid UTF-8 becomes U+FFFD
      {"/100%.txt", "/100%.txt"},  // "%" without two hex digits stays
      {"/100%25.txt", "/100%.txt"},
      {"/style.css%2F", "/index.html"},  // decoded "/" is not a trailing "/"
  };
  for (const Case& c : cases) {
    const AssetEntry* entry = resolveAsset(FIXTURE, c.request);
    // This must be ASSERT, not EXPECT, because the next line dereferences the entry.
    ASSERT_NE(entry, nullptr) << c.request;
    EXPECT_EQ(entry->path, c.served) << "request " << c.request;
  }
}

// The entry page fallback is itself a table lookup. Without "/index.html" an unmatched path
// resolves to nullptr, which serveAssetFrom turns into a 404; an empty table ends the same way.
TEST(AssetResolution, TableWithoutEntryPageAnswersNotFound) {
  const AssetEntry noEntryPage[] = {{"/style.css", {}, 0}};
  EXPECT_EQ(resolveAsset(noEntryPage, "/style.css")->path, "/style.css");
  EXPECT_EQ(resolveAsset(noEntryPage, "/"), nullptr);
  EXPECT_EQ(resolveAsset(noEntryPage, "/about"), nullptr);
  EXPECT_EQ(serveAssetFrom(noEntryPage, "/about").status, 404);
  EXPECT_EQ(serveAssetFrom({}, "/").status, 404);
}

// One U+FFFD replaces the longest valid start of a sequence. E4 B8 is a good start cut short and
// gives one; C0 can't start anything, so C0 and AF give two; ED can't be followed by A0, so ED A0
// 80 gives three.
TEST(AssetResolution, PercentDecodingRepairsInvalidUtf8) {
  struct Case {
    std::string_view encoded;
    // The NUL row builds its string with a length of 2, because construction from the bare literal
    // would stop at the zero byte and expect an empty string.
    std::string decoded;
  };
  const Case cases[] = {
      {"%41%42c", "ABc"},
      {"a+b", "a+b"},                                         // "+" is not a space in a path
      {"%C3%28", "\xEF\xBF\xBD("},                            // bad continuation byte
      {"%E4%B8", "\xEF\xBF\xBD"},                             // truncated sequence
      {"%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong "/" is not a "/"
      {"%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {"%00x", std::string("\0x", 2)},
      {"%4", "%4"},
      {"%zz", "%zz"},
  };
  for (const Case& c : cases) EXPECT_EQ(percentDecode(c.encoded), c.decoded) << c.encoded;
}

// The body's signature decides first, then the extension in either letter case, and
// application/octet-stream is left when neither is known. So "/app.js" appears twice with
// different types, and "/broken.png" is still image/png because its body matches no signature.
TEST(AssetContentType, SignatureFirstThenExtension) {
  struct Case {
    std::string_view path;
    std::string_view body;
    std::string_view type;
  };
  // The sv suffix keeps the zero bytes in the view. A plain literal would be cut at the first of
  // them, leaving only the eight signature bytes.
  const std::string_view png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv;
  const Case cases[] = {
      {"/index.html", "<!DOCTYPE html>\n<html>", "text/html; charset=utf-8"},
      {"/about.html", "\xEF\xBB\xBF \n<!doctype html><html>", "text/html; charset=utf-8"},
      {"/page", "<html lang=\"zh\">", "text/html; charset=utf-8"},
      {"/app.js", "<!DOCTYPE html>", "text/html; charset=utf-8"},  // the body wins
      {"/logo.png", png, "image/png"},
      {"/logo", png, "image/png"},
      {"/vendor/katex/fonts/KaTeX_Main-Regular.woff2", "wOF2\0\1\0\0"sv, "application/font-woff"},
      {"/font.bin", "wOF2", "application/font-woff"},
      {"/style.css", "body { color: red; }", "text/css; charset=utf-8"},
      {"/app.js", "export const x = 1;", "text/javascript; charset=utf-8"},
      {"/vendor/katex/katex.min.js", "!function(e,t){}", "text/javascript; charset=utf-8"},
      {"/APP.JS", "let x;", "text/javascript; charset=utf-8"},
      {"/data.json", "{}", "application/json"},
      {"/logo.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", "image/svg+xml"},
      {"/broken.png", "not a png", "image/png"},
      {"/notes.txt", "<htmlish", "text/plain; charset=utf-8"},  // no tag end after "<html"
      {"/vendor/katex/LICENSE", "The MIT License", "application/octet-stream"},
      {"/v1.2/readme", "plain", "application/octet-stream"},  // a dot in a folder is no extension
  };
  for (const Case& c : cases) {
    EXPECT_EQ(contentTypeFor(c.path, c.body), c.type) << c.path;
  }
}

// An entry that is found but can't be decoded answers 500, which keeps damaged data apart from the
// 404 of a path that resolves to nothing.
TEST(AssetDecompression, DamagedStreamIsRefused) {
  const AssetEntry damaged{"/index.html", "not a brotli stream", 20};
  EXPECT_FALSE(decompress(damaged).has_value());
  const AssetEntry damagedTable[] = {damaged};
  const AssetResponse response = serveAssetFrom(damagedTable, "/");
  EXPECT_EQ(response.status, 500);
}

// The generated table: whatever the page folder holds, every entry must
// decode to its recorded size and be found under its own path.
TEST(EmbeddedAssets, EveryEntryDecodesAndIsServedUnderItsPath) {
  const auto table = embeddedAssets();
  // An empty table passes, since the loop then has nothing to check.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const AssetEntry& entry = table[i];
    ASSERT_TRUE(entry.path.starts_with("/")) << entry.path;
    if (i > 0) {
      // Strictly less, so two entries with the same path fail as well as two in the wrong order.
      EXPECT_LT(table[i - 1].path, entry.path) << "table not sorted or not unique";
    }
    // Compares addresses, so the lookup must return this very entry and not one that merely looks
    // the same.
    EXPECT_EQ(findAsset(table, entry.path), &entry);

    const std::optional<std::string> body = decompress(entry);
    ASSERT_TRUE(body.has_value()) << entry.path;
    EXPECT_EQ(body->size(), entry.originalSize) << entry.path;

    // The copy differs from the entry in its recorded size alone, so a refusal can only come from
    // the size comparison. Sizes one too large and one too small are both tried, except that an
    // empty file has no smaller size.
    AssetEntry shortened = entry;
    shortened.originalSize = entry.originalSize + 1;
    EXPECT_FALSE(decompress(shortened).has_value()) << entry.path << " size not checked";
    if (entry.originalSize > 0) {
      shortened.originalSize = entry.originalSize - 1;
      EXPECT_FALSE(decompress(shortened).has_value()) << entry.path << " size not checked";
    }

    const AssetResponse response = serveAsset(entry.path);
    EXPECT_EQ(response.status, 200) << entry.path;
    EXPECT_EQ(response.body, *body) << entry.path;
  }
}

TEST(EmbeddedAssets, PageFilesGetTheTypesTheWebviewNeeds) {
  const auto table = embeddedAssets();
  // The checks below compare against the entry page, so without one they are skipped rather than
  // failed.
  if (findAsset(table, "/index.html") == nullptr) {
    GTEST_SKIP() << "the page folder has no index.html";
  }

  const AssetResponse root = serveAsset("/");
  EXPECT_EQ(root.status, 200);
  EXPECT_EQ(root.contentType, "text/html; charset=utf-8");
  EXPECT_EQ(serveAsset("/index.html").body, root.body);
  // Holds only while the page folder has no file that "/about" resolves to, such as about.html;
  // adding one means changing this line.
  EXPECT_EQ(serveAsset("/about").body, root.body);

  struct KindType {
    std::string_view extension;
    std::string_view type;
  };
  const KindType kinds[] = {
      {".html", "text/html; charset=utf-8"},  // the entry page and any other page
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},  // scripts run only with a script type
      {".png", "image/png"},
      {".woff2", "application/font-woff"},
  };
  for (const AssetEntry& entry : table) {
    const std::string_view path = entry.path;
    // Suffixes are matched exactly and ".json" does not end in ".js", so a path meets at most one
    // row. Files with other extensions are passed over.
    for (const KindType& kind : kinds) {
      if (path.ends_with(kind.extension)) {
        EXPECT_EQ(serveAsset(path).contentType, kind.type) << path;
      }
    }
    // Only WOFF2 fonts are carried: asking for the WOFF variant gets the entry page.
    if (path.ends_with(".woff2")) {
      // Cutting the last character turns ".woff2" into ".woff". The checks below expect no entry
      // of that name, so a WOFF file added beside its WOFF2 twin would fail them.
      const std::string woff(path.substr(0, path.size() - 1));
      const AssetResponse fallback = serveAsset(woff);
      EXPECT_EQ(fallback.contentType, "text/html; charset=utf-8") << woff;
      EXPECT_EQ(fallback.body, root.body) << woff;
    }
  }
}

}  // namespace
}  // namespace quillo::assets
