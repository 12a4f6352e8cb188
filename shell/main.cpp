// The desktop program `quillo`: takes no options and reads no environment
// variables of its own.
#include "shell/shell_app.h"

int main(int argc, char** argv) {
  return quillo::shell::run(argc, argv, {});
}
