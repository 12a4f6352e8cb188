// The webview that shows the page: a persistent profile, the page served from
// the compiled asset table on a private custom-scheme origin, and the command
// and event bridges injected before any page script runs.
#pragma once

#include <webkit2/webkit2.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "api/dispatcher.h"

namespace quillo::shell {

// The page's origin. It must never change: the page's Web Storage (the
// pupil's progress) belongs to it.
inline constexpr std::string_view PAGE_SCHEME = "quillo";
inline constexpr std::string_view PAGE_ORIGIN = "quillo://app";
// The page's background colour: the window and the view are painted with it
// before the page has drawn, so no white frame shows.
inline constexpr std::string_view PAGE_BACKGROUND = "#0b0f14";

class PageView {
 public:
  // `dispatcher` answers the page's commands and must outlive the view.
  PageView(const std::filesystem::path& dataFolder, const std::filesystem::path& cacheFolder,
           const api::Dispatcher& dispatcher);
  ~PageView();
  PageView(const PageView&) = delete;
  PageView& operator=(const PageView&) = delete;

  GtkWidget* widget() const { return GTK_WIDGET(view_); }
  WebKitWebView* webView() const { return view_; }

  void load(std::string_view entryPage);

  // Sends an event with its payload to the page's listeners. The result
  // arrives later: `onFailure` runs when the event could not be delivered.
  void emit(std::string_view event, const api::Json& payload, std::function<void()> onFailure);

 private:
  WebKitWebContext* context_ = nullptr;
  WebKitUserContentManager* content_ = nullptr;
  WebKitWebView* view_ = nullptr;
  const api::Dispatcher& dispatcher_;
};

}  // namespace quillo::shell
