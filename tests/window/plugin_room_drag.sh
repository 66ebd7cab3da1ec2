#!/usr/bin/env bash
# A real window under Xvfb, driven by real mouse events through the X server (xdotool): the plugin
# room of the first generated planet (its edge slots start empty), the consent given (the whole-run
# test agrees to it through the panel); the mouse presses on the first inventory block, drags to
# slot (0, 3) and releases, and the game's log must say that a plugin was placed there.
# Usage: plugin_room_drag.sh EMBERARK. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -u
exe=$1
# shellcheck source=tests/window/window_test.sh
. "$(dirname "$0")/window_test.sh"
window_test_start 1920x1080

"$exe" play --level 2_2_0 --page ENGINEERROOM --agreed --frames 3000 >"$log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name "Ember Ark" | head -n1) || true
[ -n "$window" ] || fail "no game window"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT, X, Y
at() { layout_to_window "$WIDTH" "$HEIGHT" "$1" "$2"; }
move() { xdotool mousemove --window "$window" $(at "$1" "$2"); sleep 0.05; }
placed() { grep -q "放入插槽(0, 3)" "$log"; }

# The scene starts, selects the page through its tab and makes the blocks; a slow machine (a
# sanitizer build) may need longer, so a drag that found no block yet is tried again.
for attempt in 1 2 3 4 5; do
  sleep 1
  move 1180 178          # the first block's own box (left of its buy control)
  xdotool mousedown 1; sleep 0.2
  for step in 1 2 3 4 5 6 7 8 9 10; do  # a drag the game sees frame by frame
    move $(( 1180 + (290 - 1180) * step / 10 )) $(( 178 + (435 - 178) * step / 10 ))
  done
  sleep 0.2
  xdotool mouseup 1; sleep 0.5
  placed && break
done

if placed; then
  echo "placed: $(grep -o '插件[A-Za-z0-9_]*放入插槽(0, 3)' "$log" | head -n1)"
  exit 0
fi
fail "the game's log does not say a plugin was placed on slot (0, 3)"
