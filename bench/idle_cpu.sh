#!/usr/bin/env bash
# CPU the game takes while nobody touches it, in an Xvfb window on two pinned cores:
# bench/idle_cpu.sh [ORCHARD_BINARY] [SECONDS]. Prints one table row per screen: the
# menu, an untouched Hard board, that board paused (P) and its window unmapped (hidden).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${1:-$root/build/app/orchard}
secs=${2:-10}
cores=${ORCHARD_BENCH_CORES:-0,1}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# On the game's own X display: finds its window and runs xdotool on it ("key p", "windowunmap").
on_window() {
  local pid=$1; shift
  local env win
  env=$(tr '\0' '\n' <"/proc/$pid/environ")
  export DISPLAY=$(sed -n 's/^DISPLAY=//p' <<<"$env") XAUTHORITY=$(sed -n 's/^XAUTHORITY=//p' <<<"$env")
  win=$(xdotool search --name '^Orchard$' | tail -n 1)
  [ -n "$win" ] || { echo "idle_cpu.sh: no game window to act on" >&2; return 1; }
  # No window manager: the keyboard goes where the pointer is.
  if [ "$1" = key ]; then xdotool mousemove --window "$win" 20 20 key "${@:2}"
  else xdotool "$1" "$win" "${@:2}"; fi
}

# Runs the game, lets it settle for 10 s (openings and one-off motions end), acts on its
# window if asked (ACTION: xdotool's words, or -), then counts its CPU ticks over $secs seconds.
measure() {
  local name=$1 action=$2; shift 2
  SDL_AUDIODRIVER=dummy taskset -c "$cores" xvfb-run -a -s "-screen 0 1200x2000x24" \
    "$bin" --data-dir "$data" --seed 1 --no-ads "$@" >/dev/null 2>&1 &
  local runner=$! pid=""
  for _ in $(seq 50); do
    pid=$(pgrep -P "$runner" -f "$bin" || true)
    [ -n "$pid" ] && break
    # xvfb-run starts the game from a child shell.
    pid=$(pgrep -f "^$bin --data-dir $data" || true)
    [ -n "$pid" ] && break
    sleep 0.1
  done
  sleep 10
  if [ "$action" != - ]; then
    # shellcheck disable=SC2086
    on_window "$pid" $action || true
    sleep 2
  fi
  local hz t0 t1 rss
  hz=$(getconf CLK_TCK)
  t0=$(ticks "$pid")
  sleep "$secs"
  t1=$(ticks "$pid")
  rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  kill "$pid" 2>/dev/null || true
  wait "$runner" 2>/dev/null || true
  awk -v n="$name" -v d=$((t1 - t0)) -v hz="$hz" -v s="$secs" -v r="$rss" \
    'BEGIN { printf "| %s | %.1f %% | %.0f MiB |\n", n, 100 * d / hz / s, r / 1024 }'
}

echo "| idle screen ($secs s, cores $cores) | CPU of one core | peak memory |"
echo "|---|---|---|"
measure "menu" - --size 540x960
measure "untouched Hard board" - --size 540x960 --board hard
measure "Hard board paused" "key p" --size 540x960 --board hard
measure "Hard board hidden" "windowunmap" --size 540x960 --board hard
