#!/usr/bin/env bash
# Renders the page logo and the window icon from page/logo.svg
# (rsvg-convert comes with Debian's librsvg2-bin).
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && pwd)"
command -v rsvg-convert >/dev/null || {
  echo "rsvg-convert is missing: apt-get install -y librsvg2-bin" >&2
  exit 1
}
rsvg-convert -w 1024 -h 1024 -f png "$repo/page/logo.svg" -o "$repo/page/logo.png"
rsvg-convert -w 256 -h 256 -f png "$repo/page/logo.svg" -o "$repo/page/icon.png"
echo "page/logo.png and page/icon.png rendered"
