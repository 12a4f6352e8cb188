#!/usr/bin/env bash
# Installs the page's npm tools (ESLint, Prettier, playwright-core) exactly
# as package-lock.json pins them, once: a later call with the same lockfile
# does nothing. Install scripts are not run, so no browser is downloaded;
# the browser tests use Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

stamp=node_modules/.installed-package-lock.json
if ! cmp -s package-lock.json "$stamp"; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --ignore-scripts --no-audit --no-fund --silent
  cp package-lock.json "$stamp"
fi
