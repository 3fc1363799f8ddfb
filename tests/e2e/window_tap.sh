#!/usr/bin/env bash
# window_tap.sh ORCHARD WORKDIR WxH: a tap in the real window selects the tile
# drawn under it. The tile's place comes from a headless state dump of the same
# seeded run, so the window and the runtime must agree on the screen.
set -eu
orchard=$1; work=$2; size=$3
rm -rf "$work"; mkdir -p "$work"
"$orchard" --headless --board easy --seed 2 --size "$size" --frames 430 --no-ads \
  --dump-state "$work/state.json@425" --data-dir "$work" >/dev/null 2>&1
read -r name x y < <(python3 -c '
import json, sys
tiles = [t for t in json.load(open(sys.argv[1]))["tappable"] if t["kind"] == "tile"]
t = tiles[19]
print(t["name"], t["center"][0], t["center"][1])' "$work/state.json")
[ -n "$name" ] && [ -n "$x" ] || { echo "no tile in the dump"; exit 1; }
echo "430 tap $x $y" > "$work/tap.txt"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$orchard" --board easy --seed 2 --size "$size" --dt 0.0166667 \
  --frames 440 --no-ads --script "$work/tap.txt" --log "$work/window.log" --data-dir "$work" >/dev/null 2>&1
grep -qx "SeledObject $name" "$work/window.log" || {
  echo "tap at $x,$y did not select $name:"; grep -E "^sel|^SeledObject" "$work/window.log" | head; exit 1; }
echo "ok: $name at $x,$y"
