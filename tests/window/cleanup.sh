#!/usr/bin/env bash
# Runs after the real-window tests as their ctest cleanup fixture, also when one was killed at its
# time limit, which no exit trap survives: ends what still holds a file in one of their scratch
# folders (the game, Xvfb) and removes the folders.
set -u
root=${EMBER_WINDOW_SCRATCH:?the scratch folder of the real-window tests}
[ -d "$root" ] || exit 0
for dir in "$root"/window.*; do
  [ -d "$dir" ] || continue
  for fd in /proc/[0-9]*/fd/*; do
    target=$(readlink "$fd" 2>/dev/null) || continue
    case "$target" in
      "$dir"/*)
        pid=${fd#/proc/}
        kill "${pid%%/*}" 2>/dev/null
        ;;
    esac
  done
  rm -rf "$dir"
done
exit 0
