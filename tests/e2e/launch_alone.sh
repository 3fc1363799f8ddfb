#!/usr/bin/env bash
# launch_alone.sh ORCHARD WORKDIR: the program copied away from its module says what is missing
# and ends with status 1; a file that is not the module is named as such.
set -u
orchard=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
cp "$orchard" "$work/orchard"
fail=0
"$(dirname "$0")/expect.sh" 1 "^orchard: the game's module orchard-game.so is missing" -- "$work/orchard" --version || fail=1
printf 'not a library\n' >"$work/orchard-game.so"
"$(dirname "$0")/expect.sh" 1 "^orchard: cannot load $work/orchard-game.so: " -- "$work/orchard" --version || fail=1
rm -rf "$work"
exit $fail
