#!/usr/bin/env bash
# One run as a player meets it, in a real window under Xvfb with real mouse input through the X
# server (xdotool): a first start with an empty data folder shows the consent panel over the main
# menu; the policy is scrolled to its end and agreed to, the story is switched off, "启航" starts
# the run and the opening brings the plugin room. A plugin is dragged from the inventory onto an
# edge slot, the reactor page is opened and its button starts the reaction; once the replay is
# over the button tells that the planet is spent and, when that message is closed, opens the
# bridge. There the next planet is searched and travelled to, and the travel ends in the plugin
# room of the new planet. Each step is read from the game's log: the page lines of `emberark play`,
# the placement line, the stored consent, no error line and no won reaction.
# Usage: whole_run.sh EMBERARK. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
exe=${1:?usage: whole_run.sh EMBERARK}
# shellcheck source=tests/window/window_test.sh
. "$(dirname "$0")/window_test.sh"
window_test_start 1920x1080  # EMBERARK_DATA is fresh: a first start, with the consent panel

# The default window, as `scripts/play` opens it; the frame bound only ends a run left behind.
"$exe" play --frames 60000 >"$log" 2>&1 &
game_pid=$!
window_test_find_window

page_count() { grep -c "^emberark play: page $1\$" "$log" || true; }
# Whether the log holds that many lines of that page within TENTHS of a second.
page_seen() {  # PAGE COUNT TENTHS
  for _ in $(seq "$3"); do
    [ "$(page_count "$1")" -ge "$2" ] && return 0
    alive
    sleep 0.1
  done
  return 1
}

# Where the controls are, in layout pixels (see the templates in game/content).
agree=(1180 890)              # the consent panel's "同意"
policy=(900 560)              # the policy text, under the wheel
dialogue_ok=(960 710)         # "确定" of the hint that the policy is not read yet
story_toggle=(277 850)        # the main menu's "剧情与教程" row
start=(399 549)               # "启航"
message=(760 968)             # the message window along the bottom: a tap goes on to the next text
bridge_tab=(110 117)          # the "舰桥" tab
reactor_tab=(110 543)         # the "反应炉" tab
react=(1700 970)              # the start-reaction button
search=(1249 782)             # the bridge's "搜索"
travel=(1660 782)             # "跃迁 »"
block=(1447 178)              # the second inventory block, the plug (the first is the placed pulse emitter)
slot=(290 555)                # edge slot (0, 2): left column, second row from the bottom

page_seen MAINMENU 1 200 || fail "no main menu within 20 s"

# Consent: the policy has to be scrolled to its end before "同意" counts.
agreed() { grep -q '"IsPrivacyAgree": 1' "$EMBERARK_DATA/prefs.json" 2>/dev/null; }
for _ in 1 2 3 4; do
  move "${policy[@]}"
  for _ in $(seq 40); do xdotool click 5; done
  sleep 0.3
  tap "${agree[@]}"
  for _ in $(seq 30); do
    agreed && break
    sleep 0.1
  done
  agreed && break
  tap "${dialogue_ok[@]}"  # a hint may stand over the panel when the wheel came too late
done
agreed || fail "the consent was not stored after agreeing"
echo "${SECONDS}s consent: agreed and stored"

# The story off: no message window waits for taps before the opening. Should the toggle's tap
# have been lost, the story's texts are tapped through below.
tap "${story_toggle[@]}"
for _ in $(seq 12); do  # 30 s
  tap "${start[@]}"     # a second tap on "启航" starts nothing: one run per scene
  page_seen ENGINEERROOM 1 20 && break
  tap "${message[@]}"
done
page_seen ENGINEERROOM 1 1 || fail "the run did not reach the plugin room within 30 s"
echo "${SECONDS}s run started: $(pages)"

# A plug from the inventory onto slot (0, 2), dragged frame by frame.
placed() { grep -q '插件Plugin_Plug放入插槽(0, 2)' "$log"; }
for _ in 1 2 3 4 5; do
  move "${block[@]}"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for step in $(seq 10); do
    move $((block[0] + (slot[0] - block[0]) * step / 10)) $((block[1] + (slot[1] - block[1]) * step / 10))
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
  sleep 0.5
  placed && break
done
placed || fail "no plug placed on slot (0, 2)"
echo "${SECONDS}s placed: $(grep -o '插件Plugin_Plug放入插槽(0, 2)' "$log")"

for _ in 1 2 3 4; do
  tap "${reactor_tab[@]}"
  page_seen ENGINEROOM 1 20 && break
done
page_seen ENGINEROOM 1 1 || fail "the reactor tab did not open the reactor page"

# The first tap starts the reaction; while its replay runs the button takes no tap. After the
# replay a tap says that the planet is spent and closing that message opens the bridge, so the
# bridge's page line is the replay's end. A lost tap is followed by the next one. Once the bridge
# is open the same spot holds the control that brings the reactor page back, so the button is
# tapped again only a while after a closing tap would have opened the bridge.
# The replay lasts about 15 s in the release build and 40 s in the sanitizer build.
deadline=$((SECONDS + 120))
while [ "$SECONDS" -lt "$deadline" ]; do
  tap "${react[@]}"
  page_seen NAVIGATION 2 10 && break
  tap "${message[@]}"
  page_seen NAVIGATION 2 15 && break
done
page_seen NAVIGATION 2 1 || fail "the reaction's replay did not end in the spent message and the bridge within 120 s"
# Should a tap on the button have been taken only after the bridge opened (a very slow frame), the
# reactor page is back: the bridge's tab opens the bridge again.
sleep 2
strays=
if [ "$(page_count ENGINEROOM)" -ge 2 ]; then
  strays="ENGINEROOM NAVIGATION "
  for _ in 1 2 3 4; do
    tap "${bridge_tab[@]}"
    page_seen NAVIGATION 3 20 && break
  done
  page_seen NAVIGATION 3 1 || fail "the bridge's tab did not open the bridge again"
fi
echo "${SECONDS}s reaction over, bridge open: $(pages)"

# Entering the bridge already drew a card; a search keeps it. The travel ends in the plugin room.
tap "${search[@]}"
# A travel lasts 3 to 4 s; the tap is repeated only long after that, since the arrival draws the
# next card and a tap on that one would travel again.
for _ in 1 2 3; do
  tap "${travel[@]}"
  page_seen ENGINEERROOM 2 150 && break
done
page_seen ENGINEERROOM 2 1 || fail "the travel did not arrive in the plugin room within 45 s"
echo "${SECONDS}s travelled: $(pages)"

expected="MAINMENU NAVIGATION ENGINEERROOM ENGINEROOM NAVIGATION ${strays}ENGINEERROOM "
[ "$(pages)" = "$expected" ] || fail "pages entered: $(pages); expected: $expected"
! grep -q '\[Error\]' "$log" || fail "the run logged an error"
! grep -q '次迭代' "$log" || fail "the reaction ran to the layer limit: a won run, not one that travels on"

kill -TERM "$game_pid"  # SDL turns it into a quit, as from the window's close button
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with $status after the quit"
echo "${SECONDS}s ok: consent, start, placement, reaction, bridge and travel, all with real clicks"
