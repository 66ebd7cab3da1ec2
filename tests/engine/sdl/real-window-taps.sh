#!/usr/bin/env bash
# Real clicks through an X server on the game's window at the screen shapes it must fit: 1920x1080,
# a phone in landscape (2400x1080) and a tablet (1600x1200). Each click goes to the window pixel
# where the letterbox puts a page tab (or into a band); `emberark play` writes every page it enters,
# so the pages entered must be exactly the tabs clicked. xdotool's click sends the press and the
# release back to back, within one frame: the tap must still count once.
# Usage: real-window-taps.sh EMBERARK. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
exe=${1:?usage: real-window-taps.sh EMBERARK}
# shellcheck source=tests/window/window_test.sh
. "$(dirname "$0")/../../window/window_test.sh"
window_test_start 2400x1200  # one screen that holds every window below

# The tabs' centres in layout pixels (1920x1080, origin top-left), as game/content/ChromeTemplates.cpp
# places them: one column at x 110, 213 apart from y 117.
declare -A tab_y=([NAVIGATION]=117 [ENGINEERROOM]=330 [ENGINEROOM]=543 [LAB]=756)
tab_x=110

pages_seen() {  # COUNT TENTHS: whether the game wrote that many page lines within TENTHS of a second
  for _ in $(seq "$2"); do
    [ "$(grep -c '^emberark play: page ' "$log")" -ge "$1" ] && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
    sleep 0.1
  done
  return 1
}
wait_for_pages() {  # COUNT: until the game has written that many page lines (10 s at most)
  pages_seen "$1" 100 || fail "no page line $1 within 10 s"
}

# Clicks the window pixel of a layout pixel, through the same fit the game uses.
click_layout() {  # X Y
  local at
  at=$(layout_to_window "$width" "$height" "$1" "$2")
  # shellcheck disable=SC2086  # two numbers
  xdotool mousemove --window "$wid" $at click 1
}

click_window() { xdotool mousemove --window "$wid" "$1" "$2" click 1; }

# A finger lifted and one put down in the very next frame is the same touch moved, as on a phone,
# so taps are apart by a pause no hand could shorten (the sanitizer build's frames are slow).
pause() { sleep 0.4; }

for size in 1920x1080 2400x1080 1600x1200; do
  echo "== $size"
  width=${size%x*}
  height=${size#*x}
  rm -f "$log"
  "$exe" play --window "$size" --level 2_1_0 --page ENGINEROOM --agreed --frames 7200 2>"$log" &
  game_pid=$!
  wid=$(timeout 20 xdotool search --sync --name '^Ember Ark$' | head -n 1) || fail "no game window within 20 s"
  wait_for_pages 1  # --page selected the reactor's tab: the scene is built and taking input
  read -r shown_w shown_h < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w, h}')
  [ "$shown_w"x"$shown_h" = "$size" ] || fail "the window is ${shown_w}x$shown_h, not $size"

  expected=(ENGINEROOM)
  for page in LAB NAVIGATION ENGINEERROOM ENGINEROOM; do
    case "$page:$size" in
      # Into a band beside or above the layout first: nothing is there to select.
      NAVIGATION:2400x1080) click_window 120 "${tab_y[LAB]}" && pause ;;
      NAVIGATION:1600x1200) click_window 92 60 && pause ;;
    esac
    pause
    expected+=("$page")
    # A click the busy sanitizer build takes as the touch moved on from the last one selects
    # nothing; clicking the same tab again is harmless (a tab already current sends no page).
    for _ in 1 2 3 4; do
      click_layout "$tab_x" "${tab_y[$page]}"
      pages_seen "${#expected[@]}" 30 && break
      pause
    done
    wait_for_pages "${#expected[@]}"
  done
  got=$(sed -n 's/^emberark play: page //p' "$log" | tr '\n' ' ')
  [ "$got" = "${expected[*]} " ] || fail "pages entered at $size: $got; expected: ${expected[*]}"

  kill -TERM "$game_pid"  # SDL turns it into a quit: the game closes as from the window's button
  status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game exited with $status after the quit"
  echo "pages: $got"
done
echo "ok: every click landed on its tab at every screen shape"
