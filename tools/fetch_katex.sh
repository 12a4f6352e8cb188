#!/usr/bin/env bash
# Reproduces page/vendor/katex/ from the npm registry: the pinned KaTeX
# release, checked against its pinned sha512 integrity, reduced to the files
# the page loads (script, stylesheet, WOFF2 fonts) and the licence.
set -euo pipefail

VERSION=0.16.21
INTEGRITY="sha512-XvqR7FgOHtWupfMiigNzmh+MgUVmDGU2kXZm899ZkPfcuoPuFxyHmXsgATDpFZDAXCI8tvinaVcDo8PIIJSo4A=="

repo="$(cd "$(dirname "$0")/.." && pwd)"
dest="$repo/page/vendor/katex"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

(cd "$work" && npm pack "katex@$VERSION" --silent >/dev/null)
tarball="$work/katex-$VERSION.tgz"

actual="sha512-$(openssl dgst -sha512 -binary "$tarball" | base64 -w0)"
if [[ "$actual" != "$INTEGRITY" ]]; then
  echo "katex-$VERSION.tgz: integrity mismatch ($actual)" >&2
  exit 1
fi

tar -xzf "$tarball" -C "$work" package/LICENSE package/dist/katex.min.js \
  package/dist/katex.min.css package/dist/fonts
rm -rf "$dest"
mkdir -p "$dest/fonts"
cp "$work/package/LICENSE" "$work/package/dist/katex.min.js" "$dest/"
cp "$work/package/dist/fonts/"*.woff2 "$dest/fonts/"

# Only the WOFF2 fonts are shipped, so each @font-face keeps its WOFF2 source
# alone and never points at a file that is absent.
sed -E 's/\) format\("woff2"\),url\([^)]*\.woff\) format\("woff"\),url\([^)]*\.ttf\) format\("truetype"\)/) format("woff2")/g' \
  "$work/package/dist/katex.min.css" >"$dest/katex.min.css"
if grep -qE '\.(woff|ttf)\)' "$dest/katex.min.css"; then
  echo "katex.min.css still references WOFF or TTF fonts" >&2
  exit 1
fi

count=$(find "$dest/fonts" -name '*.woff2' | wc -l)
if [[ "$count" -ne 20 ]]; then
  echo "expected 20 WOFF2 fonts, found $count" >&2
  exit 1
fi
echo "page/vendor/katex: KaTeX $VERSION, $count fonts"
