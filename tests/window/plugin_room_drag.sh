#!/usr/bin/env bash
# A real window under Xvfb, driven by real mouse events through the X server (xdotool): the plugin
# room of the first generated planet (its edge slots start empty), the consent given (the whole-run
# test agrees to it through the panel); the mouse presses on the first inventory block, drags to
# slot (0, 3) and releases, and the game's log must say that a plugin was placed there.
# Usage: plugin_room_drag.sh EMBERARK. Exit 77 (skipped) when Xvfb or xdotool is missing.
set -u
exe=$1
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (scripts/setup installs it); the real-window drag test needs it"
    exit 77
  fi
done

work=$(mktemp -d)
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, reported by Xvfb itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
display=":$(head -n1 "$work/display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=$display

EMBERARK_DATA="$work" "$exe" play --level 2_2_0 --page ENGINEERROOM --agreed --frames 3000 >"$work/game.log" 2>&1 &
game_pid=$!
window=$(xdotool search --sync --onlyvisible --name "Ember Ark" | head -n1)
[ -n "$window" ] || { echo "FAIL: no game window"; cat "$work/game.log"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT, X, Y
# Design pixels (1920x1080) to window pixels.
at() { echo "$(( $1 * WIDTH / 1920 )) $(( $2 * HEIGHT / 1080 ))"; }
move() { xdotool mousemove --window "$window" $(at "$1" "$2"); sleep 0.05; }
placed() { grep -q "放入插槽(0, 3)" "$work/game.log"; }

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
  echo "placed: $(grep -o '插件[A-Za-z0-9_]*放入插槽(0, 3)' "$work/game.log" | head -n1)"
  exit 0
fi
echo "FAIL: the game's log does not say a plugin was placed on slot (0, 3)"
cat "$work/game.log"
exit 1
