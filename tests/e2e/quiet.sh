#!/usr/bin/env bash
# quiet.sh ORCHARD WORKDIR: the log goes to the data folder (the last runs kept), stderr
# only with --verbose or --log -; what the player must see still reaches stderr, one line each.
set -u
orchard=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
fail=0
run() {  # run ARGS...: a short game on the Easy board; sets rc, err
  "$orchard" --headless --board easy --frames 450 --no-ads "$@" >"$work/out" 2>"$work/err"; rc=$?
  err=$(cat "$work/err")
}
run --data-dir "$work/d"
[ $rc = 0 ] && [ -z "$err" ] && [ ! -s "$work/out" ] || { echo "a plain run wrote to the terminal: $err"; fail=1; }
grep -qx "ToTal  7 8" "$work/d/orchard.log" || { echo "the data folder's log lacks the game's lines"; fail=1; }
for _ in 1 2 3 4 5; do run --data-dir "$work/d"; done
logs=$(cd "$work/d" && ls orchard.log* | sort | tr '\n' ' ')
[ "$logs" = "orchard.log orchard.log.1 orchard.log.2 orchard.log.3 " ] || { echo "kept logs: $logs"; fail=1; }

for quiet_not in --verbose "--log -"; do
  # shellcheck disable=SC2086
  run --data-dir "$work/v" $quiet_not
  grep -qx "ToTal  7 8" <<<"$err" || { echo "$quiet_not: the lines did not reach stderr"; fail=1; }
done
run --data-dir "$work/f" --log "$work/f.log"
[ -z "$err" ] && grep -qx "ToTal  7 8" "$work/f.log" || { echo "--log FILE: lines not in the file only"; fail=1; }

# Must-see lines: a damaged store set aside, and no sound device in a window.
mkdir -p "$work/bad" && echo "not a database" >"$work/bad/orchard.db"
run --data-dir "$work/bad"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q "was damaged; moved aside" <<<"$err" ||
  { echo "damaged store: stderr was '$err'"; fail=1; }
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none-such "$orchard" --frames 3 --no-ads --data-dir "$work/s" \
  >/dev/null 2>"$work/err"
[ "$(wc -l <"$work/err")" = 1 ] && grep -q "^No sound device" "$work/err" ||
  { echo "no sound device: stderr was '$(cat "$work/err")'"; fail=1; }
[ $fail = 0 ] && echo ok
exit $fail
