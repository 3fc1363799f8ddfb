#!/usr/bin/env bash
# kill_store.sh ORCHARD STORE_TOOL WORKDIR: killing the game while it writes
# records never loses an earlier value and never leaves a store that will not open.
set -eu
orchard=$1; store=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
"$orchard" --headless --autoplay --board easy --seed 1 --games 1 --autoplay-delay 0 --data-dir "$work" >/dev/null 2>&1
before=$("$store" "$work" get RecordCount0_0)
[ "$before" -ge 1 ]
for round in 1 2 3 4 5 6 7 8; do
  # Back-to-back games, so the record writes come often; kill at a varying moment.
  "$orchard" --headless --autoplay --board easy --seed "$round" --games 100000 --autoplay-delay 0 \
    --data-dir "$work" >/dev/null 2>&1 &
  pid=$!
  sleep "0.$((RANDOM % 9 + 1))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  now=$("$store" "$work" get RecordCount0_0) || { echo "store lost RecordCount0_0 after kill $round"; exit 1; }
  [ "$now" -ge "$before" ] || { echo "count went back from $before to $now"; exit 1; }
  "$store" "$work" get RecordTime0_0 >/dev/null || { echo "store lost RecordTime0_0 after kill $round"; exit 1; }
  before=$now
done
ls "$work" | grep -q damaged && { echo "a kill left a damaged store"; exit 1; }
echo "ok: $before clears recorded"
