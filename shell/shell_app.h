// Start-up, the main window and the single-instance hand-over of the desktop
// program on GTK 3 + WebKitGTK.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <functional>

namespace quillo::shell {

class Shell;

// Called once the main window and the tray exist. Only the test build of the
// program passes one.
using TestHook = std::function<void(Shell&)>;

// Runs the program to its end and returns the process exit status: 0 after a
// quit or a hand-over to the running instance, 101 when start-up fails.
int run(int argc, char** argv, const TestHook& testHook);

// What a test hook may reach of the running program.
class Shell {
 public:
  virtual ~Shell() = default;
  virtual GApplication* application() const = 0;
  virtual GtkWindow* mainWindow() const = 0;  // null when there is none
  virtual WebKitWebView* webView() const = 0;
};

}  // namespace quillo::shell
