#!/usr/bin/env bash
# quillo-cli's contract: one JSON line and status 0, or one clear line on
# standard error and status 2 — never a crash.
set -u
cli=$1
failures=0

expect() {  # expect STATUS STDERR-PATTERN -- ARGS...
  local status=$1 pattern=$2
  shift 3
  local out err code
  out=$("$cli" "$@" 2>/tmp/cli_err.$$) && code=0 || code=$?
  err=$(cat /tmp/cli_err.$$)
  if [ "$code" != "$status" ] || ! grep -qE -- "$pattern" <<<"$err$out"; then
    echo "FAIL: quillo-cli $* → status $code, out: $out, err: $err"
    failures=$((failures + 1))
  fi
  if [ "$status" = 2 ] && [ "$(wc -l </tmp/cli_err.$$)" != 1 ]; then
    echo "FAIL: quillo-cli $* → expected one error line, got: $err"
    failures=$((failures + 1))
  fi
  # No control character but the final line break reaches the terminal.
  if LC_ALL=C grep -q $'[\x01-\x09\x0b-\x1f\x7f]' /tmp/cli_err.$$; then
    echo "FAIL: quillo-cli $* → control characters in: $(od -c </tmp/cli_err.$$ | head -3)"
    failures=$((failures + 1))
  fi
}

expect 0 '^\[' -- call generate '{"subject":"math","grade":"g1","count":2,"seed":1}'
expect 0 '^\{"subjects"' -- call catalog
expect 0 '"apple"' -- call norm '{"text":"Apple."}'
expect 0 'catalog' -- --help
expect 2 'unknown command' -- call nonsense '{}'
expect 2 'not valid JSON' -- call generate '{"subject":'
expect 2 'count' -- call generate '{"subject":"math","grade":"g1","count":-3}'
expect 2 'count' -- call generate '{"subject":"math","grade":"g1","count":0.5}'
expect 2 'count' -- call generate '{"subject":"math","grade":"g1","count":100000000}'
expect 2 'grade' -- call generate '{"subject":"math","count":1}'
expect 2 'subject' -- call generate '{"subject":7,"grade":"g1","count":1}'
expect 2 'unknown subcommand' -- frobnicate
expect 2 'usage' -- call
# Input echoed in an error is escaped: one line, no terminal sequences.
expect 2 'unknown command "\\x1B\[2J\\x0Aline' -- call $'\e[2J\nline' '{}'
expect 2 'unknown subcommand "\\x07\\x9B' -- $'\a\x9b'
expect 2 'unknown subject "\\x1B\]0;t\\x07"' -- call generate $'{"subject":"\\u001b]0;t\\u0007","grade":"g1","count":1}'
# Numbers past 10^15 keep every digit.
expect 0 '^\["[0-9]{15,17}","[0-9]{15,17}","[0-9]{15,17}"\]$' -- \
  call numeric_distractors '{"answer":"1000000000000000","seed":1}'
expect 2 'problem.difficulty' -- call build_item \
  '{"problem":{"question":"1 + 1","answer":"2","difficulty":99999999999},"want":"blank"}'
expect 2 'nests deeper than 64 levels' -- call catalog "{\"a\":$(printf '[%.0s' $(seq 100))"

stdin_out=$(echo '{"text":"  X  "}' | "$cli" call norm -)
[ "$stdin_out" = '"x"' ] || { echo "FAIL: stdin arguments gave $stdin_out"; failures=$((failures + 1)); }
# A 100 KB argument nested 50 000 deep is refused before it is built.
deep_err=$({ printf '{"a":'; head -c 50000 /dev/zero | tr '\0' '['
  head -c 50000 /dev/zero | tr '\0' ']'; printf ',"b":1}'; } | "$cli" call catalog - 2>&1 >/dev/null)
deep_status=$?
[ "$deep_status" = 2 ] && grep -q 'nests deeper' <<<"$deep_err" ||
  { echo "FAIL: deep stdin arguments gave status $deep_status: $deep_err"; failures=$((failures + 1)); }
lines=$("$cli" call generate '{"subject":"math","grade":"g3","count":40}' | wc -l)
[ "$lines" = 1 ] || { echo "FAIL: result spans $lines lines"; failures=$((failures + 1)); }

rm -f /tmp/cli_err.$$
[ "$failures" = 0 ] && echo "cli: all checks passed"
exit $((failures > 0))
