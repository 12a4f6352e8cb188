// The desktop shell's close dialog: the shell asks (event "close-ask")
// whether closing the window minimizes it to the tray or quits, and the
// pupil's answer goes back through `resolve_close`. Over HTTP there is no
// shell and the dialog stays hidden.

import { inShell, invoke, listenShell } from "./bridge.js";
import { app } from "./screen.js";
import { state } from "./state.js";

export function startCloseDialog() {
  const overlay = document.getElementById("closeask-overlay");
  if (!inShell || !overlay) return;
  const dialog = overlay.querySelector(".closeask");
  const cancel = document.getElementById("closeask-cancel");
  const ok = document.getElementById("closeask-ok");
  const remember = document.getElementById("closeask-remember");
  const trayOption = document.querySelector('input[name="closeask"][value="tray"]');
  const quitOption = document.querySelector('input[name="closeask"][value="quit"]');
  // Whether the shell has a tray to minimize to; without one the dialog
  // offers quitting only and its × keeps the window as it is.
  let trayOffered = true;
  let returnFocus = null;

  const hide = () => {
    state.dialogOpen = false;
    overlay.classList.add("hidden");
    app.inert = false;
    if (returnFocus && document.contains(returnFocus)) returnFocus.focus();
    returnFocus = null;
  };
  const resolveClose = (action, rememberChoice) => {
    hide();
    invoke("resolve_close", { action, remember: rememberChoice }).catch(() => {});
  };
  const dismiss = () => {
    if (trayOffered) resolveClose("tray", false);
    else hide();
  };

  listenShell("close-ask", (event) => {
    const payload = event && event.payload;
    trayOffered = !(payload && payload.tray === false);
    trayOption.closest(".closeask-option").classList.toggle("hidden", !trayOffered);
    if (!trayOffered) quitOption.checked = true;
    cancel.title = trayOffered ? "最小化到托盘（不记住选择）" : "取消，继续使用";
    document.getElementById("closeask-question").textContent = trayOffered
      ? "要将Quillo最小化到系统托盘后台运行，还是直接退出？"
      : "没有可用的系统托盘，要退出Quillo吗？";
    document.getElementById("closeask-remember-note").textContent = trayOffered
      ? "记住我的选择，不再询问（可在托盘菜单中修改）"
      : "记住我的选择，不再询问";
    if (!state.dialogOpen) returnFocus = document.activeElement;
    state.dialogOpen = true;
    overlay.classList.remove("hidden");
    app.inert = true;
    ok.focus();
  });
  cancel.addEventListener("click", dismiss);
  ok.addEventListener("click", () => {
    const checked = document.querySelector('input[name="closeask"]:checked');
    const action = checked && (checked.value === "quit" || trayOffered) ? checked.value : "quit";
    resolveClose(action, remember.checked);
  });

  // Focus stays inside the open dialog: Tab wraps around its controls and
  // focus that lands elsewhere is brought back.
  const focusables = () =>
    [...dialog.querySelectorAll("button, input")].filter(
      (element) => !element.disabled && element.offsetParent !== null,
    );
  document.addEventListener("keydown", (event) => {
    if (!state.dialogOpen) return;
    if (event.key === "Escape") {
      event.preventDefault();
      dismiss();
    } else if (event.key === "Tab") {
      const list = focusables();
      if (!list.length) return;
      const at = list.indexOf(document.activeElement);
      const next = event.shiftKey
        ? at <= 0
          ? list.length - 1
          : at - 1
        : at < 0 || at === list.length - 1
          ? 0
          : at + 1;
      event.preventDefault();
      list[next].focus();
    }
  });
  document.addEventListener("focusin", (event) => {
    if (state.dialogOpen && !dialog.contains(event.target)) ok.focus();
  });
  overlay.addEventListener("mousedown", (event) => {
    if (!dialog.contains(event.target)) event.preventDefault();
  });
}
