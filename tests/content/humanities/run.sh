#!/usr/bin/env bash
# Geography facts against independent npm datasets; $1 (the CLI) is not needed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
deps="$(mktemp -d)"
trap 'rm -rf "$deps"' EXIT
cp "$here/package.json" "$here/package-lock.json" "$deps/"
(cd "$deps" && npm ci --no-audit --no-fund --silent)
NODE_PATH="$deps/node_modules" node "$here/check.js"
