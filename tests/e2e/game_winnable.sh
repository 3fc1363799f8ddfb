#!/usr/bin/env bash
# game_winnable.sh ORCHARD DIR: with --deal winnable the solver bot clears every
# game of the hardest boards, and says each deal was clearable.
set -u
orchard=$1; dir=$2
for board in R-7 hard; do
  out=$("$orchard" --headless --deal winnable --autoplay=solver --board "$board" --seed 3 --games 3 \
        --autoplay-delay 0 --no-ads --data-dir "$dir/$board" 2>&1) || { echo "$out"; exit 1; }
  n=$(grep -c "result=cleared .*plan=clearable$" <<<"$out")
  [ "$n" = 3 ] || { echo "expected 3 cleared, clearable games on $board:"; echo "$out" | grep "^game"; exit 1; }
done
exit 0
