#!/usr/bin/env bash
# Launch figures of one or more builds, turn about, second launch (pictures and Mesa's shaders
# kept from a first one): bench/startup.sh ROUNDS ORCHARD... Per round and build: launch to the
# first frame shown (the time the game notes in ORCHARD_FIRST_PRESENT_FILE; "-" for a build
# that does not), the whole process to exit after its first drawn frame, after the menu's first
# drawn frame (the start screen stays 0.75 s of real frame time; the frame is found once by
# state dumps), and the peak memory 5 s into the menu, offscreen at 540x960. Launch is the
# wall clock just before the process starts, for both columns.
set -euo pipefail
rounds=$1; shift
cores=${ORCHARD_BENCH_CORES:-0,1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
run() {  # run BUILD ARGS...
  taskset -c "$cores" "${bins[$1]}" --data-dir "$tmp/$1" --size 540x960 --no-ads "${@:2}" >/dev/null 2>&1
}
ms() {  # ms BUILD FRAMES: "to first present / whole process" in ms
  local s e shown=-
  rm -f "$tmp/shown"
  s=$(date +%s%N)
  ORCHARD_FIRST_PRESENT_FILE="$tmp/shown" run "$1" --frames "$2"
  e=$(date +%s%N)
  [ -s "$tmp/shown" ] && shown=$((($(cat "$tmp/shown") - s) / 1000000))
  echo "$shown / $(((e - s) / 1000000))"
}
peak() {  # peak DATA: VmHWM in MiB, 5 s into the menu
  # Not through run(): a function in the background is a shell of its own.
  taskset -c "$cores" "${bins[$1]}" --data-dir "$tmp/$1" --size 540x960 --no-ads >/dev/null 2>&1 &
  local pid=$!
  sleep 5
  awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$pid/status"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
menuFrames() {  # menuFrames BUILD: frames run up to and with the menu's first
  local dumps=() n
  for n in $(seq 5 60); do dumps+=(--dump-state "$tmp/$1.$n.json@$n"); done
  run "$1" --frames 61 "${dumps[@]}"
  for n in $(seq 5 60); do
    grep -q '"scene": *"Menu"' "$tmp/$1.$n.json" && { echo $((n + 1)); return; }
  done
  echo 61
}
bins=("$@")
menu=()
for i in "${!bins[@]}"; do
  ms "$i" 60 >/dev/null  # the first launch fills the caches
  menu[i]=$(menuFrames "$i")
done
echo "| round | build | first present (ms) | first frame, to exit (ms) | menu drawn, to exit (ms) | peak memory (MiB) |"
echo "|---|---|---|---|---|---|"
for r in $(seq "$rounds"); do
  for i in "${!bins[@]}"; do
    first=$(ms "$i" 1) menuAt=$(ms "$i" "${menu[i]}")
    echo "| $r | ${bins[$i]} | ${first% / *} | ${first#* / } | ${menuAt#* / } (${menu[i]} frames) | $(peak "$i") |"
  done
done
