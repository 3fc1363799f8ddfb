#!/usr/bin/env bash
# game_falling.sh ORCHARD STORE DIR: with falling tiles each way the solver bot
# clears winnable deals, the records go under the falling keys only, and a bad
# --gravity is refused.
set -u
orchard=$1; store=$2; dir=$3
rm -rf "$dir"; mkdir -p "$dir"  # records count from nothing
for g in down up left right; do
  out=$("$orchard" --headless --gravity "$g" --deal winnable --autoplay=solver --board R-3 --seed 3 --games 2 \
        --autoplay-delay 0 --no-ads --data-dir "$dir/$g" 2>&1) || { echo "$out"; exit 1; }
  n=$(grep -c "result=cleared .*plan=clearable$" <<<"$out")
  [ "$n" = 2 ] || { echo "expected 2 cleared games falling $g:"; echo "$out" | grep "^game"; exit 1; }
  records=$("$store" "$dir/$g" list)
  grep -q "^FallRecordCount1_2_$g 2$" <<<"$records" || { echo "no falling record for $g: $records"; exit 1; }
  grep -q "^RecordCount" <<<"$records" && { echo "a falling game wrote a classic record: $records"; exit 1; }
done
"$orchard" --headless --gravity sideways --frames 1 > /dev/null 2> "$dir/bad.txt"; rc=$?
[ "$rc" = 2 ] || { echo "--gravity sideways: exit $rc"; exit 1; }
grep -q "^orchard: bad value 'sideways' for --gravity" "$dir/bad.txt" || { cat "$dir/bad.txt"; exit 1; }
exit 0
