#!/usr/bin/env bash
# The physics constants the tables and question wordings state, against the
# GNU units data (Debian package units).
set -euo pipefail
exec python3 "$(dirname "$0")/check_constants.py" "$(dirname "$0")/../../../generators/physics/tables"
