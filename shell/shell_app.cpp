#include "shell/shell_app.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib-unix.h>
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "api/dispatcher.h"
#include "assets/asset_handler.h"
#include "shell/app_identity.h"
#include "shell/backup_dialogs.h"
#include "shell/close_controller.h"
#include "shell/logging.h"
#include "shell/page_view.h"
#include "shell/shell_commands.h"
#include "shell/tray.h"
#include "shell/user_folders.h"

namespace quillo::shell {

namespace {

constexpr int START_FAILED = 101;
constexpr std::size_t CONTEXT_STACK_BYTES = 8 * 1024 * 1024;
// The window and tray icon travel in the compiled asset table with the page.
constexpr std::string_view ICON_ASSET = "/icon.png";

[[noreturn]] void failStart(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(stderr);
  std::exit(START_FAILED);
}

// Everything the running program reads and never changes.
struct AppContext {
  UserFolders folders;
  std::shared_ptr<GBytes> icon;  // PNG, 256 × 256 RGBA; empty if the table has none
  api::Dispatcher engine;
};

AppContext buildContext() {
  AppContext context;
  context.folders = userFolders();
  // Unknown paths fall back to the entry page, so the type tells whether the
  // icon is there.
  assets::AssetResponse icon = assets::serveAsset(ICON_ASSET);
  if (icon.status == 200 && icon.contentType.starts_with("image/png")) {
    context.icon.reset(g_bytes_new(icon.body.data(), icon.body.size()), g_bytes_unref);
  }
  context.engine = api::engineDispatcher();
  return context;
}

// Builds the context on a worker thread with an 8 MiB stack, whatever the
// main thread's stack size is; the main thread waits for it.
AppContext buildContextOnWorker() {
  struct Job {
    std::optional<AppContext> context;
    std::string failure;
  } job;
  auto work = [](void* data) -> void* {
    auto* running = static_cast<Job*>(data);
    try {
      running->context = buildContext();
    } catch (const std::exception& error) {
      running->failure = error.what();
    }
    return nullptr;
  };
  pthread_attr_t attributes;
  pthread_t worker;
  if (pthread_attr_init(&attributes) != 0 ||
      pthread_attr_setstacksize(&attributes, CONTEXT_STACK_BYTES) != 0 ||
      pthread_create(&worker, &attributes, work, &job) != 0) {
    failStart("unable to create thread with 8MiB stack");
  }
  pthread_attr_destroy(&attributes);
  pthread_join(worker, nullptr);
  if (!job.context) failStart("building the application context failed: " + job.failure);
  return std::move(*job.context);
}

// Tray hosts load icons by name from a folder, so the embedded icon is
// written out once; without it the tray icon has no image.
std::optional<std::filesystem::path> trayIconFile(const AppContext& context) {
  if (context.icon == nullptr) return std::nullopt;
  std::filesystem::path folder = context.folders.data / "icons";
  std::filesystem::path file = folder / "quillo-tray.png";
  gsize size = 0;
  const auto* bytes = static_cast<const char*>(g_bytes_get_data(context.icon.get(), &size));
  gchar* existing = nullptr;
  gsize existingSize = 0;
  // Only a regular file is read: a FIFO in its place would block start-up.
  std::error_code error;
  bool current = std::filesystem::is_regular_file(file, error) &&
                 g_file_get_contents(file.c_str(), &existing, &existingSize, nullptr) &&
                 std::string_view(existing, existingSize) == std::string_view(bytes, size);
  g_free(existing);
  if (current) return file;
  g_mkdir_with_parents(folder.c_str(), 0700);
  if (!g_file_set_contents_full(file.c_str(), bytes, static_cast<gssize>(size),
                                G_FILE_SET_CONTENTS_CONSISTENT, 0644, nullptr)) {
    return std::nullopt;
  }
  return file;
}

GdkPixbuf* iconPixbuf(const AppContext& context) {
  if (context.icon == nullptr) return nullptr;
  GInputStream* stream = g_memory_input_stream_new_from_bytes(context.icon.get());
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
  g_object_unref(stream);
  return pixbuf;
}

// Paints the window in the page's background colour, so the first frames
// before the page has drawn are not white.
void paintPageBackground(GtkWidget* window) {
  std::string css = "window { background-color: " + std::string(PAGE_BACKGROUND) + "; }";
  GtkCssProvider* provider = gtk_css_provider_new();
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  g_object_unref(provider);
}

// SIGTERM, SIGINT and SIGHUP (the session ending, a service manager) quit
// the way the tray's "退出" does: the page's storage is written and the
// program ends with status 0.
gboolean onQuitSignal(gpointer application) {
  g_application_quit(G_APPLICATION(application));
  return G_SOURCE_CONTINUE;
}

class DesktopShell final : public Shell, public WindowActions {
 public:
  DesktopShell(AppContext context, GtkApplication* application, TestHook testHook)
      : context_(std::move(context)),
        application_(application),
        testHook_(std::move(testHook)),
        controller_(*this, context_.folders.config
                               ? std::optional(*context_.folders.config / "close-behavior.json")
                               : std::nullopt),
        commands_(context_.engine),
        backupDialogs_([this] { return window_; }) {
    addShellCommands(commands_, controller_);
    addBackupCommands(commands_, backupDialogs_);
    g_signal_connect(application_, "command-line", G_CALLBACK(onCommandLine), this);
    g_signal_connect(application_, "activate", G_CALLBACK(onActivate), this);
  }

  ~DesktopShell() override {
    tray_.reset();
    if (window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window_));
    page_.reset();
  }

  const std::string& setupFailure() const { return setupFailure_; }

  GApplication* application() const override { return G_APPLICATION(application_); }
  GtkWindow* mainWindow() const override { return window_; }
  WebKitWebView* webView() const override { return page_ ? page_->webView() : nullptr; }

  void showMainWindow() override {
    if (window_ == nullptr) return;
    gtk_widget_show(GTK_WIDGET(window_));
    gtk_window_deiconify(window_);
    gtk_window_present(window_);
  }

  void hideMainWindow() override {
    if (window_ != nullptr) gtk_widget_hide(GTK_WIDGET(window_));
  }

  void quitProgram() override { g_application_quit(G_APPLICATION(application_)); }

  bool sendCloseAsk(bool trayOffered) override {
    if (!page_) return false;
    // A page that cannot be reached: into the tray, or quit when there is none.
    page_->emit("close-ask", api::Json{{"tray", trayOffered}}, [this] {
      if (controller_.trayAvailable()) {
        hideMainWindow();
      } else {
        quitProgram();
      }
    });
    return true;
  }

  void setTrayChecks(CloseBehavior current) override {
    if (tray_) tray_->setChecks(current);
  }

 private:
  // Every start, the first and every later one handed over to it, arrives
  // here; the arguments are not used.
  static int onCommandLine(GApplication* application, GApplicationCommandLine*, gpointer) {
    g_application_activate(application);
    return 0;
  }

  static void onActivate(GApplication*, gpointer data) {
    auto* shell = static_cast<DesktopShell*>(data);
    if (shell->window_ != nullptr) {
      shell->showMainWindow();
      return;
    }
    try {
      shell->createWindow();
      shell->setUp();
    } catch (const std::exception& error) {
      shell->setupFailure_ = error.what();
      g_application_quit(shell->application());
      return;
    }
    if (shell->testHook_) shell->testHook_(*shell);
  }

  static gboolean onDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
    auto* shell = static_cast<DesktopShell*>(data);
    return shell->controller_.onCloseRequest() == CloseDecision::cancel;
  }

  static void onDestroy(GtkWidget*, gpointer data) {
    static_cast<DesktopShell*>(data)->window_ = nullptr;
  }

  void createWindow() {
    page_ = std::make_unique<PageView>(context_.folders.data / "webview",
                                       context_.folders.cache / "webview", commands_);
    GtkWidget* window = gtk_application_window_new(application_);
    window_ = GTK_WINDOW(window);
    gtk_widget_set_name(window, std::string(MAIN_WINDOW.label).c_str());
    paintPageBackground(window);
    gtk_window_set_title(window_, std::string(MAIN_WINDOW.title).c_str());
    gtk_window_set_default_size(window_, MAIN_WINDOW.width, MAIN_WINDOW.height);
    GdkGeometry limits{};
    limits.min_width = MAIN_WINDOW.minWidth;
    limits.min_height = MAIN_WINDOW.minHeight;
    gtk_window_set_geometry_hints(window_, nullptr, &limits, GDK_HINT_MIN_SIZE);
    if (GdkPixbuf* icon = iconPixbuf(context_)) {
      gtk_window_set_icon(window_, icon);
      g_object_unref(icon);
    }
    gtk_container_add(GTK_CONTAINER(window), page_->widget());
    g_signal_connect(window, "delete-event", G_CALLBACK(onDeleteEvent), this);
    g_signal_connect(window, "destroy", G_CALLBACK(onDestroy), this);
    page_->load(MAIN_WINDOW.entryPage);
    gtk_widget_show_all(window);
    gtk_window_present(window_);
  }

  // Loads the saved close behaviour, then creates the tray with its marks.
  void setUp() {
    controller_.load();
    tray_ = std::make_unique<Tray>(controller_, trayIconFile(context_));
    controller_.trayCreated();
  }

  AppContext context_;
  GtkApplication* application_;
  TestHook testHook_;
  CloseController controller_;
  api::Dispatcher commands_;
  NativeBackupDialogs backupDialogs_;
  std::unique_ptr<PageView> page_;
  std::unique_ptr<Tray> tray_;
  GtkWindow* window_ = nullptr;
  std::string setupFailure_;
};

}  // namespace

int run(int argc, char** argv, const TestHook& testHook) {
  g_set_prgname("quillo");
  g_set_application_name(std::string(APP_IDENTITY.productName).c_str());

  AppContext context = buildContextOnWorker();

  // The window system first: without a display nothing can start, and a
  // later start needs none of its own arguments parsed by GTK.
  if (!gtk_init_check(nullptr, nullptr)) failStart("Quillo启动失败: cannot open display");

  std::string identifier(APP_IDENTITY.identifier);
  GtkApplication* application =
      gtk_application_new(identifier.c_str(), G_APPLICATION_HANDLES_COMMAND_LINE);
  GError* error = nullptr;
  if (!g_application_register(G_APPLICATION(application), nullptr, &error)) {
    std::string message = error->message;
    g_error_free(error);
    failStart("Quillo启动失败: " + message);
  }

  int status = 0;
  if (g_application_get_is_remote(G_APPLICATION(application))) {
    // Another instance runs: hand the command line over to it and end.
    status = g_application_run(G_APPLICATION(application), argc, argv);
    g_object_unref(application);
    return status;
  }

  try {
    startLogging(context.folders.logs, APP_IDENTITY.productName);
  } catch (const std::exception& failure) {
    failStart(std::string("Quillo启动失败: ") + failure.what());
  }

  // The session manager's end of session quits the program too.
  g_object_set(application, "register-session", TRUE, nullptr);
  guint signalSources[] = {g_unix_signal_add(SIGTERM, onQuitSignal, application),
                           g_unix_signal_add(SIGINT, onQuitSignal, application),
                           g_unix_signal_add(SIGHUP, onQuitSignal, application)};

  std::string setupFailure;
  {
    DesktopShell shell(std::move(context), application, testHook);
    status = g_application_run(G_APPLICATION(application), argc, argv);
    setupFailure = shell.setupFailure();
  }
  for (guint source : signalSources) g_source_remove(source);
  g_object_unref(application);
  stopLogging();
  if (!setupFailure.empty()) failStart("Failed to setup app: " + setupFailure);
  return status;
}

}  // namespace quillo::shell
