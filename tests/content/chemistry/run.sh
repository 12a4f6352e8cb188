#!/usr/bin/env bash
# The element table against the Blue Obelisk element data (Debian package bodr).
set -euo pipefail
exec python3 "$(dirname "$0")/check_elements.py" /usr/share/bodr/elements.xml \
  "$(dirname "$0")/../../../generators/chemistry/tables/elements.tsv"
