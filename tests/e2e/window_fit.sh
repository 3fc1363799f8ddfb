#!/usr/bin/env bash
# window_fit.sh ORCHARD STORE_TOOL WORKDIR: on a 1366x768 screen the first window lies
# wholly on screen, 9:16 at about 90% of the height, with the game's icon; moved and
# resized, it opens there again at the next start. Runs itself under Xvfb.
set -u
orchard=$1; store=$2; work=$3
if [ -z "${DISPLAY:-}" ] || [ -z "${ORCHARD_FIT_XVFB:-}" ]; then
  rm -rf "$work"; mkdir -p "$work"
  exec env ORCHARD_FIT_XVFB=1 xvfb-run -a -s "-screen 0 1366x768x24" "$0" "$@"
fi
fail=0
# Starts the game, waits for its window, runs "$@" on it, and lets the game end.
with_window() {
  SDL_AUDIODRIVER=dummy "$orchard" --no-ads --data-dir "$work" --frames 100000 >"$work/run.log" 2>&1 &
  local pid=$! id=""
  # The game may try a GL context on a first window and open another; the icon goes on
  # the one that stays.
  for _ in $(seq 300); do
    sleep 0.2
    for id in $(xdotool search --onlyvisible --name '^Orchard$' 2>/dev/null); do
      xprop -id "$id" _NET_WM_ICON 2>/dev/null | grep -q "Icon (64 x 64)" && break 2
    done
    id=""
  done
  [ -n "$id" ] || { echo "no window with the game's icon appeared"; cat "$work/run.log"; kill "$pid"; return 1; }
  "$@" "$id"
  kill -TERM "$pid"  # SDL turns it into a quit, as closing the window does
  wait "$pid"
}
geometry() {  # geometry ID: "X Y W H" of the window on the root
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
first() {
  read -r x y w h < <(geometry "$1")
  echo "first window: $x,$y ${w}x$h"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le 1366 ] && [ $((y + h)) -le 768 ] ||
    { echo "the window is not wholly on the 1366x768 screen"; fail=1; }
  [ "$h" -ge 660 ] && [ "$h" -le 700 ] && [ $((w * 16 / 9 - h)) -ge -2 ] && [ $((w * 16 / 9 - h)) -le 2 ] ||
    { echo "not 9:16 at about 90% of the height"; fail=1; }
  xdotool windowsize "$1" 420 700 windowmove "$1" 100 30
  # A busy machine takes its time to pass the move on; the game then needs a frame or two.
  for _ in $(seq 50); do
    [ "$(geometry "$1")" = "100 30 420 700" ] && break
    sleep 0.2
  done
  sleep 1
}
second() {
  read -r x y w h < <(geometry "$1")
  echo "second window: $x,$y ${w}x$h"
  [ "$x $y $w $h" = "100 30 420 700" ] || { echo "the second start did not open where the first was left"; fail=1; }
}
with_window first || exit 1
[ "$("$store" "$work" get WindowWidth)" = 420 ] || { echo "WindowWidth not stored"; fail=1; }
with_window second || exit 1
[ $fail = 0 ] && echo ok
exit $fail
