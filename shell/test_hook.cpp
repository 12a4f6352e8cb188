/*
 * Exports a D-Bus object through which a test process drives the running shell. onMethodCall
 * receives each call with the Shell as its user data and picks the action by method name. Close
 * and Window are answered before it returns, while Eval hands its pending invocation to WebKit and
 * onEvaluated answers it once the script has finished.
 */
#include "shell/test_hook.h"

#include <gdk/gdkx.h>

#include <string_view>

namespace quillo::shell {

namespace {

constexpr const char* INTERFACE_XML = R"xml(<node>
  <interface name="com.quillo.app.TestHook">
    <method name="Eval">
      <arg type="s" name="body" direction="in"/>
      <arg type="s" name="json" direction="out"/>
    </method>
    <method name="Close"/>
    <method name="Window">
      <arg type="b" name="visible" direction="out"/>
      <arg type="t" name="xid" direction="out"/>
    </method>
  </interface>
</node>)xml";

void onEvaluated(GObject* view, GAsyncResult* result, gpointer data) {
  auto* invocation = static_cast<GDBusMethodInvocation*>(data);
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  // No value means the script threw or could not be run; the caller then gets a D-Bus error with
  // WebKit's message instead of a result.
  if (value == nullptr) {
    g_dbus_method_invocation_return_error_literal(invocation, G_DBUS_ERROR, G_DBUS_ERROR_FAILED,
                                                  error != nullptr ? error->message : "failed");
    if (error != nullptr) g_error_free(error);
    return;
  }
  // undefined has no JSON form, so a body without a return statement is answered with the text
  // "null", as is a value that cannot be converted.
  char* json = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
  g_dbus_method_invocation_return_value(invocation, g_variant_new("(s)", json ? json : "null"));
  g_free(json);
  g_object_unref(value);
}

void onMethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                  GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
  auto* shell = static_cast<Shell*>(data);
  std::string_view name = method;
  if (name == "Eval") {
    const gchar* body = nullptr;
    // The "&s" format borrows the string from parameters, so body must not be freed.
    g_variant_get(parameters, "(&s)", &body);
    if (shell->webView() == nullptr) {
      g_dbus_method_invocation_return_error_literal(invocation, G_DBUS_ERROR, G_DBUS_ERROR_FAILED,
                                                    "no page");
      return;
    }
    // The invocation travels as user data and stays unanswered until onEvaluated runs; answering
    // it here as well would reply twice. The -1 says that body is null-terminated.
    webkit_web_view_call_async_javascript_function(shell->webView(), body, -1, nullptr, nullptr,
                                                   nullptr, nullptr, onEvaluated, invocation);
  } else if (name == "Close") {
    // The reply confirms the request, not a closed window: the delete-event handler may still
    // cancel it.
    if (shell->mainWindow() != nullptr) gtk_window_close(shell->mainWindow());
    g_dbus_method_invocation_return_value(invocation, nullptr);
  } else if (name == "Window") {
    GtkWindow* window = shell->mainWindow();
    bool visible = window != nullptr && gtk_widget_get_visible(GTK_WIDGET(window));
    // Stays 0 without a window, before the window is realized, or when the display is not X11,
    // such as Wayland. A hidden but realized window reports visible false together with its real
    // id.
    guint64 xid = 0;
    if (window != nullptr && gtk_widget_get_realized(GTK_WIDGET(window))) {
      GdkWindow* surface = gtk_widget_get_window(GTK_WIDGET(window));
      if (GDK_IS_X11_WINDOW(surface)) xid = gdk_x11_window_get_xid(surface);
    }
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(bt)", visible, xid));
  }
}

}  // namespace

void installTestHook(Shell& shell) {
  static GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
  static const GDBusInterfaceVTable vtable{onMethodCall, nullptr, nullptr, {}};
  GDBusConnection* bus = g_application_get_dbus_connection(shell.application());
  // Without a bus connection there is nothing to export on, and the program runs on without the
  // hook.
  if (bus == nullptr) return;
  g_dbus_connection_register_object(bus, "/com/quillo/app/TestHook", node->interfaces[0], &vtable,
                                    &shell, nullptr, nullptr);
}

}  // namespace quillo::shell
