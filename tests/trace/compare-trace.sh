#!/bin/sh
# compare-trace.sh EMBERARK TABLES SCRIPT EXPECTED: runs `emberark trace` and compares its output
# with the reference byte for byte; on a mismatch prints the first differing line with the
# command it belongs to.
set -u
emberark=$1 tables=$2 script=$3 expected=$4
out=$(mktemp) || exit 1
trap 'rm -f "$out"' EXIT
"$emberark" trace "$tables" < "$script" > "$out"
rc=$?
if [ "$rc" -ne 0 ]; then
  echo "emberark trace exited with $rc on $script"
  exit 1
fi
cmp -s "$expected" "$out" && exit 0
line=$(cmp "$expected" "$out" 2>/dev/null | sed -n 's/.* line \([0-9]*\).*/\1/p')
[ -n "$line" ] || line=$(( $(wc -l < "$expected") + 1 ))  # one file is a prefix of the other
command=$(head -n "$line" "$expected" | grep '^> ' | tail -n 1)
echo "trace differs from $expected at line $line (in command: $command)"
echo "expected: $(sed -n "${line}p" "$expected")"
echo "actual:   $(sed -n "${line}p" "$out")"
exit 1
