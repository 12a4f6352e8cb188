#!/usr/bin/env bash
# Starts the program from a build folder: prints a sample quiz from the engine.
set -euo pipefail
build=${1:-build}
"$build/cli/quillo-cli" sample --subject math --grade g3 --count 10
