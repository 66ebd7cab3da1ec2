#!/bin/sh
# expect-trace-error.sh EMBERARK TABLES SCRIPT TEXT: a bad script must exit non-zero, print
# nothing on standard output and name the fault (TEXT) on standard error.
set -u
emberark=$1 tables=$2 script=$3 text=$4
out=$(mktemp) err=$(mktemp) || exit 1
trap 'rm -f "$out" "$err"' EXIT
"$emberark" trace "$tables" < "$script" > "$out" 2> "$err"
rc=$?
fail() { echo "$1"; echo "stderr: $(cat "$err")"; exit 1; }
[ "$rc" -ne 0 ] || fail "exit code 0 for a bad script"
[ "$rc" -lt 128 ] || fail "crashed with exit code $rc"
[ ! -s "$out" ] || fail "wrote to standard output: $(head -n 3 "$out")"
grep -qF -- "$text" "$err" || fail "standard error does not name \"$text\""
exit 0
