// A D-Bus interface on the application's own bus connection, built only into
// the test program quillo-test-shell: it lets the smoke test read the page,
// press the window's close button and find the window.
#pragma once

#include "shell/shell_app.h"

namespace quillo::shell {

// Object /com/quillo/app/TestHook, interface com.quillo.app.TestHook:
//   Eval(s body) -> (s json)   runs `body` as an async function in the page
//                              and answers its JSON-encoded result
//   Close()                    a close request, as from the window's button
//   Window() -> (b visible, t xid)
void installTestHook(Shell& shell);

}  // namespace quillo::shell
