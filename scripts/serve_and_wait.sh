# Sourced by the scripts that need a running server (the browser tests, the
# load run): starts `quillo-cli serve` on a free loopback port and waits for
# the URL it prints.
#   serve_and_wait PATH/TO/quillo-cli
# sets served_url and served_pid; the server is stopped and its log removed
# when the sourcing shell exits (this takes the shell's EXIT trap).
serve_and_wait() {
  served_log=$(mktemp)
  "$1" serve --port 0 >"$served_log" 2>&1 &
  served_pid=$!
  trap stop_served EXIT
  served_url=""
  for _ in $(seq 200); do
    served_url=$(grep -m1 -o 'http://[^[:space:]]*' "$served_log" || true)
    [[ -n "$served_url" ]] && return 0
    if ! kill -0 "$served_pid" 2>/dev/null; then
      echo "quillo-cli serve stopped:" >&2
      cat "$served_log" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "quillo-cli serve printed no URL within 20 s:" >&2
  cat "$served_log" >&2
  return 1
}

stop_served() {
  kill "$served_pid" 2>/dev/null || true
  wait "$served_pid" 2>/dev/null || true
  rm -f "$served_log"
}
