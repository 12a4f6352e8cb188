#!/usr/bin/env bash
# Set-up, build, run and test in one place; the README's two commands call it.
#   scripts/quillo.sh run    install what is missing, build, start the program
#   scripts/quillo.sh test   install what is missing, build, run every test
#   scripts/quillo.sh bench  build and run the benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(build-essential cmake ninja-build pkg-config clang-format
  libicu-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libbrotli-dev libcpp-httplib-dev libspdlog-dev
  libwebkit2gtk-4.1-dev libayatana-appindicator3-dev
  xvfb xauth dbus chromium imagemagick x11-utils libglib2.0-bin python3-gi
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

# Every C++ source and header of the tree in the project's clang-format style.
check_format() {
  local files
  mapfile -t files < <(git -C "$root" ls-files --cached --others --exclude-standard '*.cpp' '*.h')
  clang-format --dry-run --Werror "${files[@]/#/$root/}" || {
    echo "clang-format: the files above differ from .clang-format; run clang-format -i on them" >&2
    exit 1
  }
}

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
      ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure)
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
  *)
    echo "usage: scripts/quillo.sh run|test|bench" >&2
    exit 2
    ;;
esac
