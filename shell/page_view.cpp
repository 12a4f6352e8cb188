/*
 * Hosts the page in a WebKit view, serves its files from the program through a private URI scheme
 * and connects it to the command dispatcher. Page scripts call invoke, whose message reaches
 * onCommand and comes back as JSON text; in the other direction, emit runs a script that fires a
 * DOM event for the bridge's listeners. Navigation outside the page's origin and most context menu
 * entries are blocked. The constructor prepares scheme, bridge and channel before the view exists,
 * and nothing is shown until load is called.
 */
#include "shell/page_view.h"

#include <exception>
#include <string>

#include "assets/asset_handler.h"
#include "shell/shell_commands.h"

namespace quillo::shell {

namespace {

// The script-message channel behind `invoke`.
constexpr const char* CHANNEL = "quillo";
// The DOM event that carries shell events to the bridge's listeners.
constexpr std::string_view EVENT_NAME = "quillo-shell-event";

// window.__QUILLO__ = { invoke(name, args) → Promise, listen(event, callback) }.
// invoke resolves with the command's JSON result and rejects with its error
// text; listen returns a function that removes the listener.
constexpr const char* BRIDGE_SCRIPT = R"js((() => {
  "use strict";
  const channel = window.webkit.messageHandlers.quillo;
  const listeners = new Map();
  window.addEventListener("quillo-shell-event", (event) => {
    const detail = event.detail || {};
    for (const callback of [...(listeners.get(detail.event) || [])]) {
      try {
        callback({ event: detail.event, payload: detail.payload });
      } catch (error) {
        console.error(error);
      }
    }
  });
  const bridge = {
    invoke(name, args) {
      let message;
      try {
        message = JSON.stringify({ name: String(name), args: args === undefined ? {} : args });
      } catch (error) {
        return Promise.reject(String(error));
      }
      return channel.postMessage(message).then(
        (text) => {
          const reply = JSON.parse(text);
          if (reply.ok) return reply.value;
          throw reply.error;
        },
        (error) => {
          throw error && typeof error.message === "string" ? error.message : String(error);
        },
      );
    },
    listen(event, callback) {
      if (typeof callback !== "function") throw new TypeError("listen needs a callback");
      const name = String(event);
      if (!listeners.has(name)) listeners.set(name, []);
      listeners.get(name).push(callback);
      return () => {
        const list = listeners.get(name) || [];
        const at = list.indexOf(callback);
        if (at >= 0) list.splice(at, 1);
      };
    },
  };
  Object.defineProperty(window, "__QUILLO__", { value: Object.freeze(bridge) });
})();)js";

// Answers one request on the private scheme. A missing path is treated as "/".
void answerRequest(WebKitURISchemeRequest* request, gpointer) {
  const char* path = webkit_uri_scheme_request_get_path(request);
  assets::AssetResponse asset = assets::serveAsset(path != nullptr ? path : "/");
  // Ended as a load error instead of a response with a body. The error stays ours after the call
  // and is freed here.
  if (asset.status == 404) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  auto size = static_cast<gint64>(asset.body.size());
  // g_bytes_new copies the body, because WebKit may read the stream after this function has
  // returned and `asset` is gone.
  GBytes* bytes = g_bytes_new(asset.body.data(), asset.body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, size);
  webkit_uri_scheme_response_set_status(response, static_cast<guint>(asset.status), nullptr);
  // WebKit takes a bare MIME type here; the charset parameter goes into the
  // header set.
  std::string mime = asset.contentType.substr(0, asset.contentType.find(';'));
  // For example, "text/html; charset=utf-8" becomes "text/html". Without a semicolon, find gives
  // npos and substr keeps the whole text.
  webkit_uri_scheme_response_set_content_type(response, mime.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", asset.contentType.c_str());
  soup_message_headers_append(headers, "Cache-Control", "no-store");
  // The response takes ownership of `headers`, which is why they are not released below.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  // These calls drop only the local references; the request and the stream keep their own for as
  // long as they need them.
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Runs one page command and replies before returning, so `reply` needs no extra reference. The
// command is executed inside the signal handler, and the event loop waits for it.
gboolean onCommand(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                   gpointer dispatcher) {
  char* text = jsc_value_to_string(message);
  std::string answer = bridgeReply(*static_cast<const api::Dispatcher*>(dispatcher), text);
  g_free(text);
  // The reply is a string holding JSON, which the bridge script parses to either resolve or reject
  // the promise. It must be created in the JavaScript context of the message.
  JSCValue* value = jsc_value_new_string(jsc_value_get_context(message), answer.c_str());
  webkit_script_message_reply_return_value(reply, value);
  g_object_unref(value);
  return TRUE;
}

// Completes one emit call. `data` is the heap copy of the callback made there; this function owns
// it and deletes it on success and on failure.
void onEmitted(GObject* view, GAsyncResult* result, gpointer data) {
  auto* onFailure = static_cast<std::function<void()>*>(data);
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value != nullptr) g_object_unref(value);
  if (error != nullptr) {
    g_error_free(error);
    // The callback may be empty, and calling an empty std::function would throw.
    if (*onFailure) (*onFailure)();
  }
  delete onFailure;
}

// The window shows the private origin only; links elsewhere do nothing.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
  // Must come before the cast below: only these two decision types carry a navigation action.
  // FALSE leaves the others, such as response decisions, to WebKit's default handling.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
      type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    return FALSE;
  }
  WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  std::string_view target = uri != nullptr ? uri : "";
  // The slash closes the host part, so an origin that merely begins with the same characters does
  // not match.
  std::string prefix = std::string(PAGE_ORIGIN) + "/";
  // A new window is refused even for the page's own origin. A missing address became an empty
  // string above and fails the prefix test.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION || !target.starts_with(prefix)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// No Back, Forward or Reload (a reload drops a running quiz): an answer box
// keeps its clipboard entries, elsewhere no menu opens.
gboolean onContextMenu(WebKitWebView*, WebKitContextMenu* menu, GdkEvent*, WebKitHitTestResult* hit,
                       gpointer) {
  // Returning TRUE keeps WebKit from showing the menu.
  if (!webkit_hit_test_result_context_is_editable(hit)) return TRUE;
  // A copy is walked because removing an item changes the menu's own list. Only the list nodes are
  // copied; the items still belong to the menu.
  GList* items = g_list_copy(webkit_context_menu_get_items(menu));
  for (GList* at = items; at != nullptr; at = at->next) {
    auto* item = static_cast<WebKitContextMenuItem*>(at->data);
    switch (webkit_context_menu_item_get_stock_action(item)) {
      case WEBKIT_CONTEXT_MENU_ACTION_CUT:
      case WEBKIT_CONTEXT_MENU_ACTION_COPY:
      case WEBKIT_CONTEXT_MENU_ACTION_PASTE:
      case WEBKIT_CONTEXT_MENU_ACTION_DELETE:
      case WEBKIT_CONTEXT_MENU_ACTION_SELECT_ALL:
        break;
      // Separators end up here too, as does every entry that is not one of the five editing
      // actions.
      default:
        webkit_context_menu_remove(menu, item);
    }
  }
  g_list_free(items);
  // An empty menu is suppressed rather than opened.
  return webkit_context_menu_get_n_items(menu) == 0 ? TRUE : FALSE;
}

}  // namespace

// Builds the view in dependency order: context, scheme, content manager, then the view that uses
// them. The dispatcher is held by reference and handed to the signal handler as a raw pointer, so
// it must outlive this object.
PageView::PageView(const std::filesystem::path& dataFolder,
                   const std::filesystem::path& cacheFolder, const api::Dispatcher& dispatcher)
    : dispatcher_(dispatcher) {
  // A persistent profile keeps the page's Web Storage from one start to the next.
  WebKitWebsiteDataManager* data =
      webkit_website_data_manager_new("base-data-directory", dataFolder.c_str(),
                                      "base-cache-directory", cacheFolder.c_str(), nullptr);
  context_ = webkit_web_context_new_with_website_data_manager(data);
  g_object_unref(data);
  // This model keeps caching to a minimum; the page's files come from the program itself, so there
  // is little to gain from a cache.
  webkit_web_context_set_cache_model(context_, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  // Secure and CORS-enabled, so module scripts, fetch() and Web Storage work
  // on the private origin.
  std::string scheme(PAGE_SCHEME);
  // Registered before a page is loaded, since the first request already uses the scheme.
  webkit_web_context_register_uri_scheme(context_, scheme.c_str(), answerRequest, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());

  content_ = webkit_user_content_manager_new();
  // Injected at document start, so window.__QUILLO__ exists before the page's own scripts run.
  // Frames inside the page do not receive it.
  WebKitUserScript* bridge =
      webkit_user_script_new(BRIDGE_SCRIPT, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content_, bridge);
  webkit_user_script_unref(bridge);
  // The bridge script looks up this handler as soon as it runs, so it has to be registered before
  // load. The null world name selects the page's normal script world, where the bridge lives.
  webkit_user_content_manager_register_script_message_handler_with_reply(content_, CHANNEL,
                                                                         nullptr);
  // The part after "::" must equal CHANNEL, otherwise the signal does not reach onCommand. The
  // const_cast is only needed to pass a gpointer; onCommand casts back to const.
  g_signal_connect(content_, "script-message-with-reply-received::quillo", G_CALLBACK(onCommand),
                   const_cast<api::Dispatcher*>(&dispatcher_));

  // Context and content manager can only be set while the view is being constructed.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                       "user-content-manager", content_, nullptr));
  // A new widget starts with a floating reference. Sinking it makes the reference ours, so the
  // view survives removal from a container until the destructor releases it.
  g_object_ref_sink(view_);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view_, "context-menu", G_CALLBACK(onContextMenu), nullptr);
  GdkRGBA background;
  // Shown until the page paints its own background. If the colour cannot be parsed, WebKit's
  // default stays.
  if (gdk_rgba_parse(&background, std::string(PAGE_BACKGROUND).c_str())) {
    webkit_web_view_set_background_color(view_, &background);
  }
  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  // Software rendering draws this page faster than GL under most drivers.
  webkit_settings_set_hardware_acceleration_policy(settings,
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  // A swipe would otherwise act like Back and leave the running page.
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
}

// Releases the three references taken in the constructor. WebKit objects that still use one
// another hold references of their own.
PageView::~PageView() {
  g_object_unref(view_);
  g_object_unref(content_);
  g_object_unref(context_);
}

// `entryPage` is given without a leading slash: "index.html" becomes PAGE_ORIGIN followed by
// "/index.html", which also passes onDecidePolicy.
void PageView::load(std::string_view entryPage) {
  std::string uri = std::string(PAGE_ORIGIN) + "/" + std::string(entryPage);
  webkit_web_view_load_uri(view_, uri.c_str());
}

void PageView::emit(std::string_view event, const api::Json& payload,
                    std::function<void()> onFailure) {
  // Name and payload are inserted as JSON, which is valid as a JavaScript expression, so quotes in
  // them are escaped. Event "close-ask" with payload {"n":1} gives detail: { event: "close-ask",
  // payload: {"n":1} }.
  std::string script = "window.dispatchEvent(new CustomEvent(\"" + std::string(EVENT_NAME) +
                       "\", { detail: { event: " + api::Json(std::string(event)).dump() +
                       ", payload: " + payload.dump() + " } }));";
  // The script runs later, so emit returns before the outcome is known, and `onFailure` is called
  // from onEmitted. A page that has no listener for the event does not count as a failure, because
  // dispatching still succeeds. The length -1 means that the script ends at its NUL.
  webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                      onEmitted, new std::function<void()>(std::move(onFailure)));
}

}  // namespace quillo::shell
