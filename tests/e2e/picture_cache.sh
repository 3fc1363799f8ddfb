#!/usr/bin/env bash
# picture_cache.sh ORCHARD WORKDIR: the window's pictures are kept in the data folder and a
# second launch shows the same frame; damaged files are drawn again; without a data folder
# the cache follows $XDG_CACHE_HOME, then $HOME, and is left off when neither is set.
set -u
orchard=$1; work=$2
rm -rf "$work"; mkdir -p "$work"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
fail=0
shot() {  # shot NAME ARGS...: frame 2 of a seeded Hard board
  local name=$1; shift
  # A fixed frame time, so every launch asks for the same pictures however busy the machine is.
  "$orchard" --seed 5 --board hard --no-ads --dt 0.0166666667 --frames 3 --screenshot "$work/$name.png@2" "$@" \
    >/dev/null 2>"$work/err" || { echo "$name: exit $? $(cat "$work/err")"; fail=1; }
}
shot drawn --data-dir "$work/d"
files=$(ls "$work"/d/pictures/v*/*.px 2>/dev/null | wc -l)
[ "$files" -gt 0 ] || { echo "no pictures kept"; fail=1; }
sizes() { (cd "$work"/d/pictures/v* && ls -l --time-style=+ *.px | awk '{print $5, $6}'); }
good=$(sizes)
shot cached --data-dir "$work/d"
cmp -s "$work/drawn.png" "$work/cached.png" || { echo "the cached frame differs from the drawn one"; fail=1; }

# Every file damaged: one with garbage, the others cut short.
first=1
for f in "$work"/d/pictures/v*/*.px; do
  if [ $first = 1 ]; then echo garbage >"$f"; first=0; else truncate -s -100 "$f"; fi
done
shot mended --data-dir "$work/d"
cmp -s "$work/drawn.png" "$work/mended.png" || { echo "the frame over damaged files differs"; fail=1; }
[ "$(sizes)" = "$good" ] || { echo "damaged files not written again"; fail=1; }
grep -q "is damaged; drawing" "$work/d/orchard.log" || { echo "damage not logged"; fail=1; }

# Another version's folder goes.
mkdir -p "$work/d/pictures/v0.0.1" && echo old >"$work/d/pictures/v0.0.1/x.px"
shot again --data-dir "$work/d"
[ ! -e "$work/d/pictures/v0.0.1" ] || { echo "old version's pictures kept"; fail=1; }

# No data folder: the user's cache folder, found from the environment.
mkdir -p "$work/home"
HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CACHE_HOME=$work/xdg shot xdg
ls "$work"/xdg/orchard/v*/*.px >/dev/null 2>&1 || { echo "\$XDG_CACHE_HOME/orchard not used"; fail=1; }
env -u XDG_CACHE_HOME HOME="$work/home" XDG_DATA_HOME="$work/home/data" bash -c \
  "$(declare -f shot); orchard='$orchard' work='$work' fail=0; shot home; exit \$fail" || fail=1
ls "$work"/home/.cache/orchard/v*/*.px >/dev/null 2>&1 || { echo "~/.cache/orchard not used"; fail=1; }
[ $fail = 0 ] && echo ok
exit $fail
