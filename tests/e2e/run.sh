#!/usr/bin/env bash
# Runs the browser tests of the page against a fresh `quillo-cli serve`.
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
if [[ ! -d "$here/node_modules/playwright-core" ]]; then
  (cd "$here" && npm ci --no-audit --no-fund)
fi

# shellcheck source=../../scripts/serve_and_wait.sh
source "$here/../../scripts/serve_and_wait.sh"
serve_and_wait "$cli"

cd "$here"
QUILLO_URL="$served_url" QUILLO_CLI="$cli" node --test --test-concurrency=1 ./*.test.js
