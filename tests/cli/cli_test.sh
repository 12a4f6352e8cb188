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

stdin_out=$(echo '{"text":"  X  "}' | "$cli" call norm -)
[ "$stdin_out" = '"x"' ] || { echo "FAIL: stdin arguments gave $stdin_out"; failures=$((failures + 1)); }
lines=$("$cli" call generate '{"subject":"math","grade":"g3","count":40}' | wc -l)
[ "$lines" = 1 ] || { echo "FAIL: result spans $lines lines"; failures=$((failures + 1)); }

rm -f /tmp/cli_err.$$
[ "$failures" = 0 ] && echo "cli: all checks passed"
exit $((failures > 0))
