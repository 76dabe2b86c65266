#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds, and then either starts Talvero (run),
# starts Brumello (brumello) or runs every test under a virtual X server (test).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

packages=(g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev qt6-translations-l10n
  libgl-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libjpeg-dev libwmf-dev libemf2svg-dev
  xvfb xauth fonts-liberation fonts-dejavu-core)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
build() { # dir, extra cmake args
  cmake -S . -B "$1" -G Ninja "${@:2}" >/dev/null
  cmake --build "$1" --parallel "$jobs"
}

case "$mode" in
  run)      build build; exec build/quiz_player/talvero ;;
  brumello) build build; exec build/instrument_viewer/brumello ;;
  test)
    build build
    build build-asan -DSANITIZE=ON
    status=0
    echo "== tests"
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
      ctest --test-dir build --output-on-failure || status=1
    echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer"
    ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
      ctest --test-dir build-asan --output-on-failure || status=1
    exit $status ;;
  *) echo "usage: $0 run|brumello|test" >&2; exit 2 ;;
esac
