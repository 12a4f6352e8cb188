#!/usr/bin/env bash
# quillo-cli worksheet: one self-contained HTML file, the same for the same
# setup and seed apart from the date; bad options write nothing and leave
# an existing file as it was.
set -u
cli=$1
failures=0
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

sheet() {  # sheet FILE DATE [OPTIONS...]
  local file=$1 date=$2
  shift 2
  "$cli" worksheet --subject math --grade g3 --count 12 --seed 77 --date "$date" "$@" --out "$file" >/dev/null
}

sheet "$dir/a.html" 2026-03-05 || fail "a good worksheet call failed"
sheet "$dir/b.html" 2026-03-05 || fail "a second good worksheet call failed"
sheet "$dir/c.html" 2027-01-09 || fail "a worksheet call with another date failed"
cmp -s "$dir/a.html" "$dir/b.html" || fail "the same setup and seed gave different files"
diff <(sed 's/2026年3月5日/DATE/' "$dir/a.html") <(sed 's/2027年1月9日/DATE/' "$dir/c.html") >/dev/null ||
  fail "another date changed more than the date"

# Self-contained: KaTeX inline with its 20 WOFF2 fonts, nothing fetched.
fonts=$(grep -o 'url(data:font/woff2;base64,' "$dir/a.html" | wc -l)
[ "$fonts" = 20 ] || fail "expected 20 embedded fonts, found $fonts"
grep -qE '<link|<script src|url\((fonts/|https?:)' "$dir/a.html" && fail "the file refers to outside files"
grep -q 'katex.render' "$dir/a.html" || fail "the file does not typeset its formulas"
[ "$(stat -c %a "$dir/a.html")" = "$(printf '%o' $((0666 & ~0$(umask))))" ] ||
  fail "the file does not get the usual permissions"

echo "keep" >"$dir/kept.html"
bad() {  # bad PATTERN OPTIONS... — status 2, one error line, nothing written
  local pattern=$1
  shift
  local err code
  err=$("$cli" worksheet "$@" 2>&1 >/dev/null) && code=0 || code=$?
  if [ "$code" != 2 ] || ! grep -qE -- "$pattern" <<<"$err" || [ "$(wc -l <<<"$err")" != 1 ]; then
    fail "worksheet $* → status $code: $err"
  fi
}
bad 'count' --count 9 --out "$dir/kept.html"
bad 'count' --count 101 --out "$dir/kept.html"
bad 'whole number' --count 2x --out "$dir/kept.html"
bad 'unknown subject' --subject art --out "$dir/kept.html"
bad 'g1' --subject physics --grade g1 --out "$dir/kept.html"
bad 'unit' --grade g3 --unit m9a1 --out "$dir/kept.html"
bad 'quizType' --type essay --out "$dir/kept.html"
bad 'date' --date 2026-13-01 --out "$dir/kept.html"
bad 'unknown option' --colour red --out "$dir/kept.html"
bad 'needs a value' --out
bad '--out FILE.html is required' --grade g3
bad 'is a folder' --out "$dir"
bad 'cannot write' --out "$dir/missing/sheet.html"
[ "$(cat "$dir/kept.html")" = keep ] || fail "a refused call changed the existing file"
leftovers=$(find "$dir" -name '.*' -type f | wc -l)
[ "$leftovers" = 0 ] || fail "temporary files were left behind"

if [ "$failures" -gt 0 ]; then
  echo "$failures worksheet CLI check(s) failed"
  exit 1
fi
echo "worksheet CLI checks passed"
