/*
 * Builds the tray indicator and its menu from the TRAY_MENU table and connects both to the close
 * controller. A chosen entry goes through onActivate and chosen to the controller by its id, and
 * setChecks brings the check marks in line with the controller's value. A flag shared by chosen
 * and setChecks keeps marks set by code from counting as choices. The constructor also asks the
 * session bus whether a tray host is running and then watches for changes.
 */
#include "shell/tray.h"

#include <libayatana-appindicator/app-indicator.h>

#include <string>

#include "shell/app_identity.h"

namespace quillo::shell {

namespace {

// Handler data for one menu item. GLib owns it once connected and releases it through freeEntry
// when the handler is disconnected, for example when the item is destroyed.
struct EntryContext {
  Tray* tray;
  std::string id;
};

void onActivate(GtkMenuItem*, gpointer data) {
  auto* entry = static_cast<EntryContext*>(data);
  entry->tray->chosen(entry->id);
}

void freeEntry(gpointer data, GClosure*) {
  delete static_cast<EntryContext*>(data);
}

constexpr const char* TRAY_HOST_NAME = "org.kde.StatusNotifierWatcher";

// Blocks the caller until the bus answers, with a limit of 2000 ms for the query. A missing bus,
// an error or a timeout counts as no host.
bool trayHostRunning() {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) return false;
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", TRAY_HOST_NAME), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000,
      nullptr, nullptr);
  g_object_unref(bus);
  if (reply == nullptr) return false;
  gboolean running = FALSE;
  g_variant_get(reply, "(b)", &running);
  g_variant_unref(reply);
  return running;
}

// The user data of both watch callbacks is the controller, not the Tray, so the controller must
// stay alive until the name is unwatched.
void onHostAppeared(GDBusConnection*, const gchar*, const gchar*, gpointer controller) {
  static_cast<CloseController*>(controller)->setTrayAvailable(true);
}

void onHostVanished(GDBusConnection*, const gchar*, gpointer controller) {
  static_cast<CloseController*>(controller)->setTrayAvailable(false);
}

}  // namespace

Tray::Tray(CloseController& controller, const std::optional<std::filesystem::path>& iconFile)
    : controller_(controller) {
  std::string id(TRAY_ID);
  AppIndicator* indicator =
      app_indicator_new(id.c_str(), "", APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
  indicator_ = G_OBJECT(indicator);
  if (iconFile) {
    // The file is split into a search folder and an icon name without its extension: for
    // icons/quillo-tray.png the folder ends in icons and the name is quillo-tray.
    std::string folder = iconFile->parent_path().string();
    std::string name = iconFile->stem().string();
    app_indicator_set_icon_theme_path(indicator, folder.c_str());
    app_indicator_set_icon_full(indicator, name.c_str(),
                                std::string(APP_IDENTITY.productName).c_str());
  }
  // Hosts show the title as the icon's tooltip.
  app_indicator_set_title(indicator, std::string(APP_IDENTITY.productName).c_str());

  GtkWidget* menu = gtk_menu_new();
  GtkWidget* submenu = nullptr;
  GtkWidget* showItem = nullptr;
  std::size_t check = 0;
  // Entries are handled in table order, so a submenu entry must come before the entries marked
  // inSubmenu, which are appended to the submenu created last.
  for (const TrayMenuEntry& entry : TRAY_MENU) {
    std::string label(entry.label);
    GtkWidget* item = nullptr;
    switch (entry.kind) {
      case TrayMenuEntry::Kind::separator:
        item = gtk_separator_menu_item_new();
        break;
      case TrayMenuEntry::Kind::item:
        item = gtk_menu_item_new_with_label(label.c_str());
        break;
      case TrayMenuEntry::Kind::submenu:
        item = gtk_menu_item_new_with_label(label.c_str());
        submenu = gtk_menu_new();
        gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), submenu);
        break;
      case TrayMenuEntry::Kind::check:
        item = gtk_check_menu_item_new_with_label(label.c_str());
        // The same index links an item to the behaviour it stands for. Both arrays have three
        // slots, so the table may hold at most three check entries.
        checks_[check] = GTK_CHECK_MENU_ITEM(item);
        checkValues_[check] = entry.checkedWhen;
        ++check;
        break;
    }
    gtk_widget_set_name(item, std::string(entry.id).c_str());
    if (entry.kind == TrayMenuEntry::Kind::item || entry.kind == TrayMenuEntry::Kind::check) {
      // Connected after GTK's own handler, which has already flipped a check
      // item's mark; the controller then sets all three marks from the value.
      g_signal_connect_data(item, "activate", G_CALLBACK(onActivate),
                            new EntryContext{this, std::string(entry.id)}, freeEntry,
                            G_CONNECT_AFTER);
    }
    if (entry.id == "tray-show") showItem = item;
    gtk_menu_shell_append(GTK_MENU_SHELL(entry.inSubmenu ? submenu : menu), item);
  }
  gtk_widget_show_all(menu);
  // Done here because the shell stores its Tray pointer after this constructor returns; until then
  // its setTrayChecks has no tray to update.
  setChecks(controller_.current());
  app_indicator_set_menu(indicator, GTK_MENU(menu));
  // The menu opens on the host's menu click; the activation click that tray
  // hosts offer besides it shows the window.
  if (showItem != nullptr) app_indicator_set_secondary_activate_target(indicator, showItem);
  app_indicator_set_status(indicator, APP_INDICATOR_STATUS_ACTIVE);

  // Known before the window can be closed, then followed as hosts come and go.
  controller_.setTrayAvailable(trayHostRunning());
  // The watch reports through the main loop, so its first callback comes later than the direct
  // query above and may repeat the same value.
  hostWatch_ = g_bus_watch_name(G_BUS_TYPE_SESSION, TRAY_HOST_NAME, G_BUS_NAME_WATCHER_FLAGS_NONE,
                                onHostAppeared, onHostVanished, &controller_, nullptr);
}

Tray::~Tray() {
  // Unwatching stops further callbacks into the controller. An id of 0 means that no watch was
  // started.
  if (hostWatch_ != 0) g_bus_unwatch_name(hostWatch_);
  g_object_unref(indicator_);
}

void Tray::chosen(std::string_view id) {
  // Activations raised while setChecks is running are dropped; otherwise updating the marks would
  // reach the controller as new choices.
  if (!settingChecks_) controller_.onMenuEntry(id);
}

void Tray::setChecks(CloseBehavior current) {
  // GTK reports a changed mark as an activation of the item; those are ours,
  // not the pupil's.
  settingChecks_ = true;
  // If current equals checkValues_[1], item 1 is marked and the other items are cleared. Slots the
  // table did not fill are still null and are skipped.
  for (std::size_t i = 0; i < checks_.size(); ++i) {
    if (checks_[i] != nullptr)
      gtk_check_menu_item_set_active(checks_[i], checkValues_[i] == current);
  }
  settingChecks_ = false;
}

}  // namespace quillo::shell
