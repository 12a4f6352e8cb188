#!/usr/bin/env bash
# Checks the Chinese content tables against independent datasets from the npm
# registry (see check.js for what is compared with what).
# usage: tests/content/chinese/run.sh [PATH/TO/quillo-cli]  (the tables are read directly)
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
cd "$here"
if [[ ! -d node_modules/chinese-poetry ]]; then
  npm ci --no-audit --no-fund
fi
node check.js
