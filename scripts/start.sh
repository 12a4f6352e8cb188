#!/usr/bin/env bash
# Starts the program from a build folder: the desktop window where there is a
# display, otherwise the page served on loopback for a browser.
set -euo pipefail
build=${1:-build}
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/shell/quillo"
fi
echo "No display found: serving the page with quillo-cli serve instead; open the URL below in a browser." >&2
exec "$build/cli/quillo-cli" serve
