#!/usr/bin/env bash
# Smoke test of the desktop program under Xvfb and a private D-Bus session
# bus: start-up, home screen, bridge, single instance, close behaviour, tray
# menu, the backup file dialogs and persistence of the page's storage across
# restarts. The program under test is quillo-test-shell (quillo plus a test
# hook on the bus); the second starts use quillo itself. Saves screenshots of
# the real window's home, setup, quiz and notebook screens to
# BUILD/shell-screens/.
# usage: tests/shell/run.sh BUILD_DIR
set -euo pipefail

build="$(cd "${1:?usage: tests/shell/run.sh BUILD_DIR}" && pwd)"
script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
# The version the build was configured with: the project's one version.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"

# ---------------------------------------------------------------------------
# Outside: a display, a bus and a throw-away home, then this script inside.
# ---------------------------------------------------------------------------
if [[ "${2:-}" != "--inside" ]]; then
  for tool in xvfb-run dbus-run-session xwininfo xprop import gdbus xdotool; do
    command -v "$tool" >/dev/null || { echo "shell smoke test: missing $tool" >&2; exit 1; }
  done
  /usr/bin/python3 -c 'import gi' 2>/dev/null || { echo "shell smoke test: missing python3-gi" >&2; exit 1; }
  for program in quillo quillo-test-shell; do
    [[ -x "$build/shell/$program" ]] || { echo "not built: $build/shell/$program" >&2; exit 1; }
  done
  home="$(mktemp -d)"
  trap 'rm -rf "$home"' EXIT
  mkdir -m 700 "$home/run"
  status=0
  # The accessibility bus is not needed to drive the program.
  env -i PATH="$PATH" HOME="$home" LANG=C.UTF-8 NO_AT_BRIDGE=1 \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_STATE_HOME="$home/state" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" \
    xvfb-run -a -s "-screen 0 1280x900x24 -nolisten tcp" \
    dbus-run-session -- "$script" "$build" --inside "$home" || status=$?
  exit "$status"
fi

# ---------------------------------------------------------------------------
# Inside the display and the session bus.
# ---------------------------------------------------------------------------
home="$3"
shell="$build/shell/quillo-test-shell"
desktop="$build/shell/quillo"
settings="$XDG_CONFIG_HOME/com.quillo.app/close-behavior.json"
logs="$home/logs"
mkdir -p "$logs"
passed=0
failed=0
tray_host="$(dirname "$0")/tray_host.py"
glyph_probe="$(dirname "$0")/../support/glyph_probe.js"
screens="$build/shell-screens"
mkdir -p "$screens"
tray_item="$home/tray-item"
host=""      # pid of the stand-in tray host
running=""   # pid of the program under test
children=""  # its helper processes (web and network processes)

pass() { passed=$((passed + 1)); echo "ok   $1"; }
fail() { failed=$((failed + 1)); echo "FAIL $1"; }
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@"; then pass "$what"; else fail "$what"; fi
}

finish() {
  if [[ -n "$running" ]] && kill -0 "$running" 2>/dev/null; then
    kill "$running" 2>/dev/null || true
    wait "$running" 2>/dev/null || true
  fi
  for child in $children; do kill "$child" 2>/dev/null || true; done
  if [[ -n "$host" ]]; then
    kill "$host" 2>/dev/null || true
    wait "$host" 2>/dev/null || true
  fi
}
trap finish EXIT

hook() {  # hook METHOD [ARG]: calls the test program's hook on the bus
  gdbus call --session --dest com.quillo.app --object-path /com/quillo/app/TestHook \
    --method "com.quillo.app.TestHook.$1" "${@:2}" 2>/dev/null
}
# Runs an async function body in the page; prints its JSON result.
page() {
  local out
  out="$(hook Eval "$1")" || return 1
  out="${out#(\'}"
  printf '%s\n' "${out%\',)}"
}
window_visible() { [[ "$(hook Window)" == "(true,"* ]]; }
window_id() { hook Window | sed -E 's/.*uint64 ([0-9]+).*/\1/'; }

# Windows titled "Tovalin Quillo" that are on screen (not the tray's hidden
# helper windows, not unmapped ones).
shown_windows() {
  local count=0 id
  for id in $(xwininfo -root -tree | awk '/"Tovalin Quillo"/ {print $1}'); do
    xwininfo -id "$id" | grep -q 'Map State: IsViewable' && count=$((count + 1))
  done
  echo "$count"
}

wait_for() {  # wait_for SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

home_drawn() {
  [[ "$(page 'return document.querySelectorAll("#app[data-phase=home] .subject-card:not(.subject-card--mixed)").length > 0 && document.getElementById("app-version").textContent')" == "\"v$version\"" ]]
}

start() {  # start NAME: starts the test program and waits for the home screen
  rm -f "$tray_item"
  "$shell" >"$logs/$1.out" 2>&1 &
  running=$!
  if ! wait_for 60 home_drawn; then
    fail "$1: the page reaches its home screen"
    cat "$logs/$1.out" >&2
    return 1
  fi
  pass "$1: the page reaches its home screen"
  wait_for 10 test -s "$tray_item" || fail "$1: the tray icon registers"
  children+=" $(ps -o pid= --ppid "$running" | tr '\n' ' ')"
}

ended_with() {  # ended_with STATUS SECONDS: the program ends with STATUS in time
  local deadline=$((SECONDS + $2)) status=0
  while kill -0 "$running" 2>/dev/null; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
  wait "$running" || status=$?
  running=""
  [[ "$status" == "$1" ]]
}

still_running() { sleep 1; kill -0 "$running" 2>/dev/null; }
dialog_shown() { [[ "$(page 'return !document.getElementById("closeask-overlay").classList.contains("hidden")')" == true ]]; }
dialog_hidden() { [[ "$(page 'return document.getElementById("closeask-overlay").classList.contains("hidden")')" == true ]]; }
settings_are() { [[ "$(cat "$settings" 2>/dev/null)" == "$1" ]]; }
hidden() { ! window_visible; }

tray() { /usr/bin/python3 "$tray_host" "$@" "$tray_item"; }
click() { /usr/bin/python3 "$tray_host" click "$tray_item" "$1"; }
# The marked entry of the close-behaviour submenu.
marked() { tray menu | awk -F'|' '$1 == 1 && $4 == 1 {print $3}'; }
marked_is() { [[ "$(marked)" == "$1" ]]; }

# A stand-in tray host, so the tray icon registers and its menu can be read
# and clicked over the bus.
/usr/bin/python3 "$tray_host" watch "$tray_item" &
host=$!
host_ready() { gdbus introspect --session --dest org.kde.StatusNotifierWatcher --object-path /StatusNotifierWatcher >/dev/null 2>&1; }
wait_for 10 host_ready || { echo "the stand-in tray host did not start" >&2; exit 1; }

expected_menu='0|standard|显示主窗口|
0|separator||
0|standard|关闭按钮行为|
1|standard|每次询问|1
1|standard|最小化到托盘（后台运行）|0
1|standard|直接退出|0
0|separator||
0|standard|退出|'

# --- first start: no settings file -----------------------------------------
start first || exit 1
tray_item_is() { [[ "$(tray item 2>/dev/null)" == "$(printf 'main-tray\nTovalin Quillo')" ]]; }
check "the tray icon \"main-tray\" registers with its tooltip" tray_item_is
check "the tray menu: entries, labels, submenu and \"每次询问\" marked" [ "$(tray menu)" = "$expected_menu" ]
titled_at_initial_size() {
  local info
  info="$(xwininfo -id "$(window_id)")"
  grep -q '"Tovalin Quillo"' <<<"$info" && grep -q 'Width: 1080' <<<"$info" &&
    grep -q 'Height: 780' <<<"$info"
}
check "the window is titled \"Tovalin Quillo\" and opens at 1080 × 780" titled_at_initial_size
minimum_size() { xprop -id "$(window_id)" WM_NORMAL_HINTS | grep -q 'minimum size: 920 by 660'; }
check "the window cannot be made smaller than 920 × 660" minimum_size
check "one window is shown" [ "$(shown_windows)" = 1 ]
check "app_version answers $version through the bridge" \
  [ "$(page 'return await window.__QUILLO__.invoke("app_version", {})')" = "{\"version\":\"$version\"}" ]
check "engine commands answer through the same bridge" \
  [ "$(page 'const c = await window.__QUILLO__.invoke("catalog", {}); return Array.isArray(c.subjects)')" = true ]
bad_action_rejected() {
  [[ "$(page 'try { await window.__QUILLO__.invoke("resolve_close", {action: "exit", remember: true}); return "resolved"; } catch (e) { return e; }')" == *'action 必须是 tray 或 quit'* ]]
}
check "a bad resolve_close is rejected with its error text" bad_action_rejected
check "Chinese text and emoji render with real glyphs in the window" \
  [ "$(page "$(cat "$glyph_probe")")" = '[]' ]
phase_is() { [[ "$(page 'return document.getElementById("app").dataset.phase')" == "\"$1\"" ]]; }
screenshot() {  # screenshot NAME: the window as it is now, to $screens/NAME.png
  sleep 0.5
  if import -window "$(window_id)" "$screens/$1.png"; then
    pass "screenshot of the $1 screen saved to $screens/$1.png"
  else
    fail "screenshot of the $1 screen"
  fi
}
screenshot home
page 'document.querySelector(".subject-card[data-key=math]").click(); return true' >/dev/null || true
check "the setup screen opens" wait_for 10 phase_is setup
screenshot setup
page 'document.getElementById("btn-start").click(); return true' >/dev/null || true
check "a quiz starts" wait_for 10 phase_is quiz
screenshot quiz
page 'document.querySelector("[data-act=exit]").click(); return true' >/dev/null || true
wait_for 10 phase_is home || true

# Backup through the window system's file dialogs: the page's buttons ask,
# a path is typed into the dialog, the shell writes and reads the file.
dialog_id() { xdotool search --name "^$1\$" 2>/dev/null | head -1; }
dialog_open() { [[ -n "$(dialog_id "$1")" ]]; }
answer_dialog() {  # answer_dialog TITLE KEYS PATH: types PATH after KEYS, accepts
  local id
  id="$(dialog_id "$1")"
  [[ -n "$id" ]] || return 1
  xdotool windowfocus --sync "$id" && sleep 0.3 && xdotool key "$2" &&
    xdotool type --delay 20 "$3" && sleep 0.5 && xdotool key Return && sleep 0.5
  # The open dialog's location field takes a first Return for completion.
  if dialog_open "$1"; then xdotool key Return; fi
  wait_for 5 bash -c "! xdotool search --name '^$1\$' >/dev/null 2>&1"
}
notice_is() { [[ "$(page 'const n = document.getElementById("nb-notice"); return n ? n.textContent : ""')" == *"$1"* ]]; }
backup_file="$home/backup test.json"
page 'for (let i = 0; i < 50 && !document.querySelector("[data-act=nb-open]"); i++) await new Promise((r) => setTimeout(r, 100)); document.querySelector("[data-act=nb-open]").click(); return true' >/dev/null || true
check "the notebook screen opens" wait_for 10 phase_is notebook
page 'document.querySelector("[data-act=nb-export]").click(); return true' >/dev/null || true
check "导出备份 opens the save dialog" wait_for 10 dialog_open 导出备份
answer_dialog 导出备份 ctrl+a "$backup_file" || true
check "the backup is saved where the pupil chose" wait_for 10 notice_is "备份已保存"
backup_is_ours() { grep -q '"format": "tovalin-quillo-backup"' "$backup_file"; }
check "the saved file is the page's backup" backup_is_ours
page 'document.querySelector("[data-act=nb-import]").click(); return true' >/dev/null || true
check "导入备份 opens the open dialog" wait_for 10 dialog_open 导入备份
answer_dialog 导入备份 ctrl+l "$backup_file" || true
check "the chosen backup is read and imported" wait_for 10 notice_is "已导入备份"
screenshot notebook-imported
page 'document.querySelector("[data-act=home]").click(); return true' >/dev/null || true
wait_for 10 phase_is home || true

# A stored progress value for the restart below.
page 'const { store } = await import("./local_data.js"); store.recordQuiz("math", {grade: "g3", edition: "pep", tier: 0, count: 10, timer: false, quizType: "mix", unit: ""}, 10, 7, 2); return store.totals()' >/dev/null || true

second_start() {
  local began=$SECONDS status=0
  timeout 10 "$desktop" --ignored-argument "$home" >"$logs/second.out" 2>&1 || status=$?
  [[ "$status" == 0 && $((SECONDS - began)) -le 5 ]]
}
check "a second start (with arguments) exits 0 within 5 s" second_start
sleep 1
check "no second window appears" [ "$(shown_windows)" = 1 ]

# Close under "ask": the close is cancelled and the page shows its dialog.
hook Close >/dev/null || true
asked() { wait_for 10 dialog_shown && window_visible; }
check "close under ask: the dialog shows and the window stays" asked
screenshot close-dialog
page 'document.querySelector("input[name=closeask][value=tray]").click(); document.getElementById("closeask-remember").click(); document.getElementById("closeask-ok").click(); return true' >/dev/null || true
hidden_and_saved_tray() { wait_for 10 hidden && wait_for 5 settings_are '{"action":"tray"}'; }
check "the dialog's tray choice, remembered: window hidden, file saved" hidden_and_saved_tray
check "the process keeps running with the window hidden" still_running
check "the tray marks \"最小化到托盘（后台运行）\"" marked_is "最小化到托盘（后台运行）"
check "get_close_action answers tray" \
  [ "$(page 'return await window.__QUILLO__.invoke("get_close_action", {})')" = '{"action":"tray"}' ]

timeout 10 "$desktop" >>"$logs/second.out" 2>&1 || true
check "a second start shows the hidden window again" wait_for 10 window_visible
check "still one window" [ "$(shown_windows)" = 1 ]

hook Close >/dev/null || true
hidden_without_asking() { wait_for 10 hidden && dialog_hidden; }
check "close under tray: the window hides without asking" hidden_without_asking
check "the process keeps running in the tray" still_running
click "显示主窗口" || true
check "the tray's \"显示主窗口\" shows the window" wait_for 10 window_visible
hook Close >/dev/null || true
wait_for 10 hidden || true
tray activate || true
check "the tray icon's activation click shows the window" wait_for 10 window_visible

# Quitting from the tray ends the program with status 0 and keeps the setting.
click "退出" || true
check "the tray's \"退出\" ends the program with status 0" ended_with 0 15
check "the saved tray behaviour stays" settings_are '{"action":"tray"}'

# --- second start: the page's storage and the saved behaviour survive ------
start restart || exit 1
check "a stored progress value survives the restart" \
  [ "$(page 'const { store } = await import("./local_data.js"); const t = store.totals(); return [t.answered, t.correct]')" = '[10,7]' ]
check "the saved behaviour is read at start-up" \
  [ "$(page 'return await window.__QUILLO__.invoke("get_close_action", {})')" = '{"action":"tray"}' ]
check "the saved behaviour is marked in the tray" marked_is "最小化到托盘（后台运行）"
click "每次询问" || true
check "the tray's \"每次询问\" saves ask and is the only mark" \
  wait_for 5 settings_are '{"action":"ask"}'
check "only one mark" [ "$(tray menu | awk -F'|' '$4 == 1' | wc -l)" = 1 ]
rm -f "$settings"
click "每次询问" || true
check "clicking the marked entry again keeps its mark and writes the file again" \
  wait_for 5 settings_are '{"action":"ask"}'
check "still only that mark" marked_is "每次询问"
page 'window.__QUILLO__.invoke("resolve_close", {action: "quit", remember: true}); return true' >/dev/null || true
check "resolve_close quit, remembered: status 0" ended_with 0 15
check "the file holds quit" settings_are '{"action":"quit"}'

# --- third start: saved "quit" ---------------------------------------------
start third || exit 1
check "\"直接退出\" is marked" marked_is "直接退出"
hook Close >/dev/null || true
check "close under quit ends the program with status 0" ended_with 0 15

# --- no tray host: the window is never hidden --------------------------------
kill "$host" 2>/dev/null || true
wait "$host" 2>/dev/null || true
host=""
printf '{"action":"tray"}' >"$settings"
start_without_tray() {  # start_without_tray NAME
  "$shell" >"$logs/$1.out" 2>&1 &
  running=$!
  # The window is painted dark from its first frame, before the page draws.
  local shot="$screens/first-frame.png"
  window_mapped() {
    local id
    id="$(window_id)"
    [[ -n "$id" && "$id" != 0 ]] && xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable'
  }
  if wait_for 30 window_mapped && import -window "$(window_id)" "$shot" 2>/dev/null; then
    check "$1: the first frame is dark, not white" \
      [ "$(convert "$shot" -colorspace Gray -format '%[fx:mean < 0.25]' info:)" = 1 ]
  else
    fail "$1: the window's first frame captured"
  fi
  wait_for 60 home_drawn || { fail "$1: the page reaches its home screen"; cat "$logs/$1.out" >&2; return 1; }
  children+=" $(ps -o pid= --ppid "$running" | tr '\n' ' ')"
}
start_without_tray no-tray || exit 1
hook Close >/dev/null || true
asked_without_tray() {
  wait_for 10 dialog_shown && window_visible &&
    [[ "$(page 'return [document.querySelector("input[name=closeask][value=tray]").offsetParent === null, document.querySelector("input[name=closeask][value=quit]").checked]')" == "[true,true]" ]]
}
check "without a tray, a saved \"tray\" asks, and the dialog offers no tray" asked_without_tray
screenshot close-dialog-without-tray
page 'document.getElementById("closeask-cancel").click(); return true' >/dev/null || true
check "its × keeps the window shown" wait_for 5 dialog_hidden
check "the window stays" window_visible
check "a tray answer cannot hide the window" \
  [ "$(page 'await window.__QUILLO__.invoke("resolve_close", {action: "tray", remember: true}); return true')" = true ]
sleep 0.5
check "the window is still shown" window_visible

# SIGTERM quits cleanly: status 0 and the page's storage written.
page 'const { store } = await import("./local_data.js"); store.recordQuiz("english", {grade: "g4", edition: "pep", tier: 0, count: 10, timer: false, quizType: "mix", unit: ""}, 10, 9, 3); return true' >/dev/null || true
kill -TERM "$running"
check "SIGTERM ends the program with status 0" ended_with 0 15
start_without_tray after-sigterm || exit 1
check "progress recorded before SIGTERM survives it" \
  [ "$(page 'const { store } = await import("./local_data.js"); const t = store.totals(); return [t.answered, t.correct]')" = '[20,16]' ]

# A worksheet's print reaches WebKitGTK's print dialog (the window does not
# swallow window.print()); the dialog is shot, then dismissed with Escape.
print_dialog() { xdotool search --onlyvisible --name '^(Print|打印)$' 2>/dev/null | head -1; }
print_dialog_open() { [[ -n "$(print_dialog)" ]]; }
print_dialog_closed() { [[ -z "$(print_dialog)" ]]; }
if command -v xdotool >/dev/null; then
  page 'document.querySelector(".subject-card[data-key=math]").click(); return true' >/dev/null || true
  wait_for 10 phase_is setup || true
  page 'setTimeout(() => document.getElementById("btn-worksheet").click(), 0); return true' >/dev/null || true
  if wait_for 30 print_dialog_open; then
    pass "printing a worksheet opens the print dialog"
    sleep 1
    import -window root "$screens/print-dialog.png" || true
    # Keys sent to a window are ignored by GTK; focus it and type instead.
    xdotool windowfocus "$(print_dialog)" || true
    sleep 0.3
    xdotool key Escape || true
    if wait_for 10 print_dialog_closed; then
      check "the print dialog's Cancel leaves the sheet shown" wait_for 10 phase_is worksheet
    else
      fail "the print dialog closes on Escape"
      # A dialog left open holds the program; end it so the run goes on.
      kill -KILL "$running" 2>/dev/null || true
    fi
  else
    fail "printing a worksheet opens the print dialog"
  fi
else
  echo "skip the print dialog check: xdotool is not installed"
fi
kill -TERM "$running"
check "SIGTERM again: status 0" ended_with 0 15

# --- nothing left behind -----------------------------------------------------
children_gone() {
  local child
  for child in $children; do kill -0 "$child" 2>/dev/null && return 1; done
  return 0
}
check "no helper process is left behind" wait_for 15 children_gone
children_gone || ps -o pid,etime,args -p "$(tr ' ' ',' <<<"${children# }")" || true
log_file_bounded() {
  local file="$XDG_STATE_HOME/com.quillo.app/logs/Tovalin Quillo.log"
  [[ -f "$file" ]] && (($(stat -c %s "$file") <= 40000))
}
check "the log file exists and stays within 40000 bytes" log_file_bounded

echo "shell smoke test: $passed passed, $failed failed"
[[ "$failed" == 0 ]]
