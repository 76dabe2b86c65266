#!/usr/bin/env bash
# Runs a command with openbox managing the current X display (the one xvfb-run gives), as a
# user's desktop would, and stops openbox afterwards. The tests that move or show windows read
# TEST_WINDOW_MANAGER to check that the window manager is really there.
set -euo pipefail
[ -n "${DISPLAY:-}" ] || { echo "$0: no X display; run it under xvfb-run" >&2; exit 2; }
for tool in openbox xprop; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 2; }
done

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null || true' EXIT

# Wait until openbox owns the screen: it then names itself on the root window.
for ((i = 0; i < 200; i++)); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 $wm 2>/dev/null || { echo "$0: openbox ended at start-up" >&2; exit 2; }
  sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$0: openbox did not take the screen" >&2; exit 2; }

TEST_WINDOW_MANAGER=openbox "$@"
