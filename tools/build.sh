#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds, and then either starts Talvero (run),
# starts Brumello (brumello) or runs every test under a virtual X server (test).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}

# Installed without their Recommends, as on a fresh machine: what a library needs at run time
# only through a Recommends is named here.
packages=(g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-svg-dev
  qt6-translations-l10n # the toolkit's French texts (a Recommends of libqt6core6)
  libgl-dev libgl1-mesa-dev libglu1-mesa-dev libgl1-mesa-dri
  libjpeg-dev libwmf-dev libemf2svg-dev
  libexpat1-dev # libwmf's pkg-config links -lexpat, which libwmf-dev does not bring
  fonts-liberation fonts-dejavu-core
  fonts-urw-base35 # libwmf draws metafile text with these (a Recommends of libwmf-0.2-7)
  # tests
  xvfb
  xauth # xvfb-run's display cookie (a Recommends of xvfb)
  x11-xkb-utils # Xvfb compiles its keyboard map with xkbcomp (a Recommends of xserver-common)
  openbox x11-utils # the window manager of the second test pass; xprop waits for it
  libxcb-xtest0-dev libxcb-xfixes0-dev) # tests drive the real pointer and watch the cursor
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq || { echo "$0: the package lists could not be updated" >&2; exit 1; }
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" || {
    echo "$0: these packages could not be installed: ${missing[*]}" >&2
    exit 1
  }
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
    export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    x=(xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp")
    # The tests labelled windowmanager (dragging, the programs started as processes) run a
    # second time under openbox, as users run the programs.
    for dir in build build-asan; do
      echo "== tests ($dir)"
      "${x[@]}" ctest --test-dir "$dir" --output-on-failure || status=1
      echo "== tests under a window manager ($dir)"
      "${x[@]}" tools/under-openbox.sh ctest --test-dir "$dir" --output-on-failure -L windowmanager || status=1
    done
    exit $status ;;
  *) echo "usage: $0 run|brumello|test" >&2; exit 2 ;;
esac
