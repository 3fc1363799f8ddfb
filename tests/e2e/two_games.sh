#!/usr/bin/env bash
# two_games.sh ORCHARD STORE_TOOL WORKDIR: two games on one data directory at
# once; every clear either reports is counted in the store.
set -eu
orchard=$1; store=$2; work=$3
rm -rf "$work"; mkdir -p "$work/data"
for seed in 11 12; do
  "$orchard" --headless --autoplay --board easy --seed "$seed" --games 12 --autoplay-delay 0 --no-ads \
    --data-dir "$work/data" >"$work/out-$seed" 2>"$work/err-$seed" &
done
wait
cleared=$(cat "$work"/out-* | grep -c "result=cleared" || true)
[ "$cleared" -ge 2 ] || { echo "only $cleared clears: the games did not run"; exit 1; }
stored=$("$store" "$work/data" get RecordCount0_0)
[ "$stored" = "$cleared" ] || { echo "$cleared clears reported, $stored stored"; grep -h "^Store" "$work"/err-*; exit 1; }
echo "ok: $cleared clears reported and stored"
