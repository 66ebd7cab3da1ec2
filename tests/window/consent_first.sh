#!/usr/bin/env bash
# A first start in a real window under Xvfb with real mouse input through the X server (xdotool):
# with an empty data folder the consent panel stands over the game, and clicks where the story
# toggle, "启航", "退出", the message window and the four tabs lie beneath it open no page, start
# no run and leave the stored consent at 0, while the game keeps running. Once the policy is read
# and agreed to, the same click on "启航" starts the run (its opening reaches the plugin room).
# Usage: consent_first.sh EMBERARK [WxH]: the default window, or a window of that size on a screen
# of that size. Exits 77 (skipped) without Xvfb or xdotool.
set -euo pipefail
exe=${1:?usage: consent_first.sh EMBERARK [WxH]}
size=${2:-}
# shellcheck source=tests/window/window_test.sh
. "$(dirname "$0")/window_test.sh"
window_test_start "${size:-1920x1080}"  # EMBERARK_DATA is fresh: a first start

"$exe" play --frames 60000 ${size:+--window "$size"} >"$log" 2>&1 &
game_pid=$!
window_test_find_window

consent() { sed -n 's/.*"IsPrivacyAgree": *\([0-9]*\).*/\1/p' "$EMBERARK_DATA/prefs.json" 2>/dev/null; }

# Layout pixels of what lies beneath the panel (game/content), and of the panel's own controls.
# "社区" lies under "不同意", which quits: it is left out.
beneath=(
  277 850  # the story toggle: a leak would switch the story off, so "启航" would open pages at once
  399 549  # "启航"
  399 707  # "退出"
  760 968  # the message window
  110 117  # the tabs: "舰桥", "配置", "反应炉", "实验室"
  110 330
  110 543
  110 756
)
start=(399 549)
message=(760 968)
agree=(1180 890)
policy=(900 560)
dialogue_ok=(960 710)

for _ in $(seq 200); do
  [ "$(pages)" = "MAINMENU " ] && break
  alive
  sleep 0.1
done
[ "$(pages)" = "MAINMENU " ] || fail "no main menu behind the consent panel within 20 s: $(pages)"
[ "$(consent)" = 0 ] || fail "a first start stores the consent as 0, not '$(consent)'"

for ((i = 0; i < ${#beneath[@]}; i += 2)); do tap "${beneath[i]}" "${beneath[i + 1]}"; done
sleep 3  # a run started behind the panel would have opened its pages by now
alive
[ "$(pages)" = "MAINMENU " ] || fail "clicks beneath the consent panel opened pages: $(pages)"
[ "$(consent)" = 0 ] || fail "the stored consent changed to '$(consent)' without agreeing"
echo "${SECONDS}s beneath the panel: nothing reached, consent still 0"

# Consent: the policy has to be scrolled to its end before "同意" counts.
for _ in 1 2 3 4; do
  move "${policy[@]}"
  for _ in $(seq 40); do xdotool click 5; done
  sleep 0.3
  tap "${agree[@]}"
  for _ in $(seq 30); do
    [ "$(consent)" = 1 ] && break
    sleep 0.1
  done
  [ "$(consent)" = 1 ] && break
  tap "${dialogue_ok[@]}"  # a hint may stand over the panel when the wheel came too late
done
[ "$(consent)" = 1 ] || fail "the consent was not stored after agreeing"

# The same click on "启航" now starts the run; the story is tapped through to the opening.
tap "${start[@]}"
for _ in $(seq 30); do
  grep -q '^emberark play: page ENGINEERROOM$' "$log" && break
  alive
  tap "${message[@]}"
done
grep -q '^emberark play: page ENGINEERROOM$' "$log" || fail "\"启航\" after agreeing did not start the run: $(pages)"
! grep -q '\[Error\]' "$log" || fail "the game logged an error"
echo "${SECONDS}s agreed: \"启航\" started the run: $(pages)"

kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game exited with $status after the quit"
