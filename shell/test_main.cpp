// quillo-test-shell: the desktop program with the test hook, for the smoke
// test only; it is never installed.
#include "shell/shell_app.h"
#include "shell/test_hook.h"

int main(int argc, char** argv) {
  return quillo::shell::run(argc, argv, quillo::shell::installTestHook);
}
