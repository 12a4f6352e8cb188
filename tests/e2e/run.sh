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

# shellcheck source=../../scripts/serve_and_wait.sh
source "$here/../../scripts/serve_and_wait.sh"
serve_and_wait "$cli"

cd "$here"
QUILLO_URL="$served_url" QUILLO_CLI="$cli" node --test --test-concurrency=1 ./*.test.js
