# shellcheck shell=bash
# Sourced by the real-window tests: skips (exit 77) without Xvfb or xdotool, makes a scratch
# folder removed at exit with the game and the server, starts Xvfb on a free display, and gives
# fail, the log file, the layout-to-window mapping and the pointer helpers (at, move, tap, alive,
# pages).
# Usage: window_test_start WxH (the X screen's size); then start the game with its output in $log
# and its pid in game_pid, and call window_test_find_window.

window_test_start() {
  for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/setup installs the xvfb and xdotool packages)"
      exit 77
    fi
  done
  # Under the build tree's scratch folder when ctest runs it: its cleanup fixture removes what a
  # test killed at its time limit left behind.
  local scratch=${EMBER_WINDOW_SCRATCH:-${TMPDIR:-/tmp}}
  mkdir -p "$scratch"
  work=$(mktemp -d "$scratch/window.XXXXXX")
  log=$work/play.log
  xvfb_pid=
  game_pid=
  trap window_test_cleanup EXIT
  # -displayfd: the server takes a free display number itself, so tests running side by side never
  # race for one.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
  export EMBERARK_DATA="$work/data"  # fresh, so the player's own preferences stay untouched
  # In the sanitizer build: the D-Bus and display libraries SDL loads for a real window leave a few
  # allocations at exit, some in modules already unloaded that no suppression can name. The
  # headless tests check the game's own leaks; here the other checks stay on.
  export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
}

window_test_cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

# The game's window: sets wid and its width and height. Call after starting the game.
window_test_find_window() {
  wid=$(timeout 20 xdotool search --sync --name '^Ember Ark$' | head -n 1) || fail "no game window within 20 s"
  read -r width height < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
}

# Layout pixels (X Y) to the window, the pointer there, and a tap there. A finger lifted and one
# put down in the very next frame is the same touch moved, so taps stay a pause apart that the
# slow frames of the sanitizer build cannot close.
at() { layout_to_window "$width" "$height" "$1" "$2"; }
# shellcheck disable=SC2046  # at gives two numbers
move() { xdotool mousemove --window "$wid" $(at "$1" "$2"); }
tap() {  # X Y
  move "$1" "$2"
  sleep 0.1
  xdotool click 1
  sleep 0.4
}
alive() { kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"; }
pages() { sed -n 's/^emberark play: page //p' "$log" | tr '\n' ' '; }  # the page lines so far

fail() {
  echo "FAIL: $*"
  [ ! -f "$log" ] || { echo "--- the game's log:"; cat "$log"; }
  exit 1
}

# A layout pixel (1920x1080, y down, as game/content places the controls) to the pixel of a
# window of WIDTH x HEIGHT, through the same letterbox fit the game uses.
layout_to_window() {  # WIDTH HEIGHT X Y
  awk -v W="$1" -v H="$2" -v x="$3" -v y="$4" 'BEGIN {
    s = W / 1920; if (H / 1080 < s) s = H / 1080
    printf "%d %d", (W - 1920 * s) / 2 + x * s, (H - 1080 * s) / 2 + y * s }'
}
