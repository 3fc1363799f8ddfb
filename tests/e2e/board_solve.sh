#!/usr/bin/env bash
# board_solve.sh ORCHARD-BOARD DIR: a winnable deal printed by level is a picture
# and its order; solve finds that picture clearable and a locked one not.
set -u
board=$1; dir=$2
mkdir -p "$dir"
fail() { echo "$*"; exit 1; }
"$board" level hard --seed 4 --deal winnable > "$dir/deal.txt" || fail "level --deal winnable failed"
grep -v '^pair ' "$dir/deal.txt" > "$dir/deal.pic"
[ "$(grep -c '^pair [0-9]* [0-9]* [0-9]* [0-9]*$' "$dir/deal.txt")" = 45 ] || fail "expected 45 pairs: $(cat "$dir/deal.txt")"
[ "$(wc -l < "$dir/deal.pic")" = 10 ] || fail "expected the 10 rows of Hard"
"$board" level hard --seed 4 > "$dir/classic.txt" || fail "level failed"
[ "$(sed 's/[^a-zA-H]//g' "$dir/classic.txt" | head -10 | fold -w1 | sort | tr -d '\n')" = \
  "$(sed 's/[^a-zA-H]//g' "$dir/deal.pic" | fold -w1 | sort | tr -d '\n')" ] || fail "kinds differ from the classic deal"
out=$("$board" solve "$dir/deal.pic") || fail "solve failed"
[ "$(grep -c '^pair ' <<<"$out")" = 45 ] || fail "solve found no full order: $out"
printf 'ab\nba\n' > "$dir/locked.pic"
"$board" solve "$dir/locked.pic" | grep -Eq '^not clearable \([0-9]+ positions searched\)$' || fail "locked board not refused"
"$board" level easy --deal bogus > /dev/null 2>&1; [ $? = 2 ] || fail "--deal bogus should exit 2"
exit 0
