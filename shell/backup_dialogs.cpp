/*
 * Builds a native GTK file chooser for saving or opening a backup, runs it modally and hands back
 * the chosen path. Both public methods create the dialog, set it up and pass it to run, which also
 * releases it, so neither may touch the dialog afterwards.
 */
#include "shell/backup_dialogs.h"

namespace quillo::shell {

namespace {

void addJsonFilter(GtkFileChooser* chooser) {
  GtkFileFilter* filter = gtk_file_filter_new();
  gtk_file_filter_set_name(filter, "Quillo 备份 (*.json)");
  gtk_file_filter_add_pattern(filter, "*.json");
  // The filter starts with a floating reference that the chooser takes over, so it is not released
  // here.
  gtk_file_chooser_add_filter(chooser, filter);
}

// Runs the dialog modally and returns the chosen local file, if any.
std::optional<std::filesystem::path> run(GtkFileChooserNative* dialog) {
  std::optional<std::filesystem::path> chosen;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
    // A null name gives the same empty result as cancelling.
    if (gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog))) {
      chosen = std::filesystem::path(file);
      g_free(file);
    }
  }
  g_object_unref(dialog);
  return chosen;
}

}  // namespace

std::optional<std::filesystem::path> NativeBackupDialogs::chooseSaveFile(
    const std::string& suggestedName) {
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      "导出备份", parent_(), GTK_FILE_CHOOSER_ACTION_SAVE, "保存", "取消");
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  gtk_file_chooser_set_current_name(chooser, suggestedName.c_str());
  // Null when no documents folder is configured; GLib owns the string.
  if (const gchar* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS)) {
    gtk_file_chooser_set_current_folder(chooser, documents);
  }
  addJsonFilter(chooser);
  return run(dialog);
}

std::optional<std::filesystem::path> NativeBackupDialogs::chooseOpenFile() {
  GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
      "导入备份", parent_(), GTK_FILE_CHOOSER_ACTION_OPEN, "打开", "取消");
  addJsonFilter(GTK_FILE_CHOOSER(dialog));
  return run(dialog);
}

}  // namespace quillo::shell
