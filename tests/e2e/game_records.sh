#!/usr/bin/env bash
# game_records.sh ORCHARD STORE_TOOL WORKDIR: a cleared Easy game writes its
# record; a lost one shows the game-over panel and writes none.
set -eu
orchard=$1; store=$2; work=$3
rm -rf "$work"; mkdir -p "$work/won" "$work/lost"

out=$("$orchard" --headless --autoplay --board easy --seed 1 --games 1 --autoplay-delay 0.2 --no-ads \
      --data-dir "$work/won" --log "$work/won.log" 2>/dev/null)
echo "$out"
grep -q "result=cleared" <<<"$out" || { echo "seed 1 should clear the Easy board"; exit 1; }
[ "$("$store" "$work/won" get RecordCount0_0)" = 1 ] || { echo "RecordCount0_0 is not 1"; exit 1; }
t=$("$store" "$work/won" get RecordTime0_0) || { echo "RecordTime0_0 missing"; exit 1; }
awk -v t="$t" 'BEGIN { exit !(t > 0) }' || { echo "RecordTime0_0 = $t"; exit 1; }
for line in "ToTal  7 8" "Start.." "sel  Card"; do
  grep -qF "$line" "$work/won.log" || { echo "log lacks '$line'"; exit 1; }
done
grep -q "^SeledObject MJ:" "$work/won.log" || { echo "log lacks SeledObject lines"; exit 1; }

out=$("$orchard" --headless --autoplay --board easy --seed 6 --games 1 --autoplay-delay 0.2 --no-ads \
      --data-dir "$work/lost" 2>/dev/null)
echo "$out"
grep -q "result=lost" <<<"$out" || { echo "seed 6 should lose the Easy board"; exit 1; }
if "$store" "$work/lost" get RecordCount0_0 >/dev/null; then echo "a lost game wrote a record"; exit 1; fi
if "$store" "$work/lost" get RecordTime0_0 >/dev/null; then echo "a lost game wrote a time"; exit 1; fi
echo ok
