#!/usr/bin/env bash
# Set-up, build, run and test in one place; the README's two commands call it.
#   scripts/quillo.sh run    install what is missing, build, start the program
#   scripts/quillo.sh test   install what is missing, build, run every test
#   scripts/quillo.sh bench  build and run the benchmarks
#   scripts/quillo.sh load [SECONDS]  a bounded load run of `quillo-cli serve` on loopback
#   scripts/quillo.sh fuzz [SECONDS]  each fuzz target for SECONDS under libFuzzer
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# shellcheck source=serve_and_wait.sh
source "$root/scripts/serve_and_wait.sh"

packages=(build-essential cmake ninja-build pkg-config clang-format
  libicu-dev libginac-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libbrotli-dev libcpp-httplib-dev libspdlog-dev
  libwebkit2gtk-4.1-dev libayatana-appindicator3-dev
  xvfb xauth dbus xdotool chromium poppler-utils imagemagick x11-utils libglib2.0-bin python3-gi
  fonts-noto-cjk fonts-noto-color-emoji
  bodr wamerican wordnet-base units)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  command -v node >/dev/null && command -v npm >/dev/null || missing+=(nodejs npm)
  if ((${#missing[@]})); then
    echo "installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" = 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

jobs=$(nproc)

# Every C++ source and header of the tree in the project's clang-format style;
# the page and its JavaScript tests linted by ESLint and formatted by Prettier.
check_format() {
  local files
  mapfile -t files < <(git -C "$root" ls-files --cached --others --exclude-standard '*.cpp' '*.h')
  clang-format --dry-run --Werror "${files[@]/#/$root/}" || {
    echo "clang-format: the files above differ from .clang-format; run clang-format -i on them" >&2
    exit 1
  }
  "$root/scripts/node_tools.sh"
  local js=(page tests/e2e tests/page eslint.config.mjs)
  (cd "$root" && npx --no-install eslint --max-warnings 0 "${js[@]}") || {
    echo "eslint: fix the problems above" >&2
    exit 1
  }
  (cd "$root" && npx --no-install prettier --check "${js[@]}") || {
    echo "prettier: the files above differ from .prettierrc.json; run npx prettier --write on them" >&2
    exit 1
  }
}

# Leaks the sanitizer builds ignore: allocations of libraries we link, made
# once at load and kept (scripts/lsan.supp says which and why).
lsan_options="suppressions=$root/scripts/lsan.supp:print_suppressions=0"

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
  run)
    install_missing
    build "$root/build"
    exec "$root/scripts/start.sh" "$root/build"
    ;;
  test)
    install_missing
    check_format
    build "$root/build" -DQUILLO_WERROR=ON
    (cd "$root/build" && ctest --output-on-failure)
    build "$root/build-sanitize" -DQUILLO_WERROR=ON -DQUILLO_SANITIZE=ON -DQUILLO_BENCH=OFF -DQUILLO_SHELL=OFF \
      -DCMAKE_BUILD_TYPE=Debug
    (cd "$root/build-sanitize" &&
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="$lsan_options" \
        ctest --output-on-failure)
    "$root/tests/e2e/run.sh" "$root/build/cli/quillo-cli"
    # Content tables checked against independent datasets, one folder per area.
    for check in "$root"/tests/content/*/run.sh; do
      if [ -x "$check" ]; then "$check" "$root/build/cli/quillo-cli"; fi
    done
    if [ -x "$root/tests/shell/run.sh" ]; then "$root/tests/shell/run.sh" "$root/build"; fi
    echo "all tests passed"
    ;;
  bench)
    install_missing
    build "$root/build"
    "$root/build/bench/quillo-bench" "${@:2}"
    ;;
  load)
    install_missing
    build "$root/build"
    serve_and_wait "$root/build/cli/quillo-cli"
    # 8 and 64 kept-alive connections posting build_quiz beside 48 idle ones,
    # then 1000 fresh connections at once.
    node "$root/bench/serve_load.js" "$served_url" "$served_pid" "${2:-60}" 8,64 48 1000
    ;;
  fuzz)
    install_missing
    packages=(clang libclang-rt-dev)
    install_missing
    build "$root/build-fuzz" -DCMAKE_CXX_COMPILER=clang++ -DQUILLO_FUZZ=ON -DQUILLO_TESTS=OFF \
      -DQUILLO_BENCH=OFF -DQUILLO_SHELL=OFF
    # New inputs go to build-fuzz/corpus/NAME beside the saved ones; a crash
    # leaves its input as build-fuzz/fuzz_NAME-crash-* and stops the run.
    export LSAN_OPTIONS="$lsan_options"
    for target in $(awk '!/^#/ && NF {print $1}' "$root/fuzz/targets.txt"); do
      mkdir -p "$root/build-fuzz/corpus/$target"
      "$root/build-fuzz/fuzz/fuzz_$target" -max_total_time="${2:-60}" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$root/build-fuzz/fuzz_$target-" \
        "$root/build-fuzz/corpus/$target" "$root/fuzz/corpus/$target"
    done
    ;;
  *)
    echo "usage: scripts/quillo.sh run|test|bench|load|fuzz" >&2
    exit 2
    ;;
esac
