#!/usr/bin/env bash
# Runs the page's rule tests under node, then its browser tests against a
# fresh `quillo-cli serve`.
# usage: tests/e2e/run.sh PATH/TO/quillo-cli
set -euo pipefail

cli="$(realpath "${1:?usage: tests/e2e/run.sh PATH/TO/quillo-cli}")"
here="$(cd "$(dirname "$0")" && pwd)"

if [[ ! -x /usr/bin/chromium ]]; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q chromium
fi
# pdftotext and pdftoppm read the printed worksheets.
if ! command -v pdftotext >/dev/null; then
  apt-get update -q
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q poppler-utils
fi
"$here/../../scripts/node_tools.sh"

# The page's rules on their own, without a browser or the engine.
node --test "$here"/../page/*.test.mjs

log="$(mktemp)"
"$cli" serve --port 0 >"$log" 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

url=""
for _ in $(seq 200); do
  url="$(grep -m1 -o 'http://[^[:space:]]*' "$log" || true)"
  [[ -n "$url" ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "quillo-cli serve stopped:" >&2
    cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if [[ -z "$url" ]]; then
  echo "quillo-cli serve printed no URL" >&2
  exit 1
fi

cd "$here"
QUILLO_URL="$url" QUILLO_CLI="$cli" node --test --test-concurrency=1 ./*.test.js
