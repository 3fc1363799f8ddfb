#!/usr/bin/env bash
# repeatable.sh ORCHARD WORKDIR: three bot games give three summary lines, the same twice.
set -eu
orchard=$1; work=$2
rm -rf "$work"; mkdir -p "$work/a" "$work/b"
a=$("$orchard" --headless --autoplay --board easy --seed 1 --games 3 --data-dir "$work/a" 2>/dev/null)
b=$("$orchard" --headless --autoplay --board easy --seed 1 --games 3 --data-dir "$work/b" 2>/dev/null)
echo "$a"
[ "$(grep -c '^game [123] board=Easy seed=1 result=' <<<"$a")" = 3 ] || { echo "expected three summary lines"; exit 1; }
[ "$a" = "$b" ] || { echo "the same seed gave other lines:"; echo "$b"; exit 1; }
echo ok
