#!/usr/bin/env bash
# pause_script.sh ORCHARD WORKDIR: key lines of a script reach the real binary: P holds the
# clock the dump shows over 300 frames and P again lets it run; Escape on the menu quits.
set -eu
orchard=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
printf '450 key P\n760 key p\n' > "$work/pause.txt"
"$orchard" --headless --board easy --seed 4 --frames 830 --no-ads --script "$work/pause.txt" --data-dir "$work" \
  --dump-state "$work/a.json@455" --dump-state "$work/b.json@755" --dump-state "$work/c.json@825" >/dev/null 2>&1
python3 - "$work" <<'PY'
import json, sys
d = sys.argv[1]
a, b, c = (json.load(open(f"{d}/{n}.json"))["play"] for n in "abc")
assert a["paused"] and b["paused"] and not c["paused"], (a, b, c)
assert a["clock"] > 0 and a["clock"] == b["clock"], (a, b)
assert abs(c["clock"] - b["clock"] - 65 / 60) < 0.01, (b, c)
print("ok: clock", a["clock"], "held,", c["clock"], "after")
PY
printf '200 escape\n' > "$work/menu.txt"
"$orchard" --headless --seed 4 --frames 1000 --no-ads --script "$work/menu.txt" --data-dir "$work/menu" \
  --dump-state "$work/menu-before.json@150" --dump-state "$work/menu-after.json@400" >/dev/null 2>&1
grep -q '"scene": "Menu"' "$work/menu-before.json" || { echo "the menu was not up at frame 150"; exit 1; }
[ ! -e "$work/menu-after.json" ] || { echo "Escape on the menu did not quit"; exit 1; }
echo "ok: Escape on the menu quits"
