#!/usr/bin/env bash
# Launch to first drawn frame, offscreen, with the picture cache off (pictures drawn, as a
# first launch) and warm (second launch): bench/first_frame.sh BUILD_DIR [ROUNDS].
# Each figure is the whole process, start to exit after frame 1, in ms, turn about.
set -euo pipefail
bin=$1/app/orchard rounds=${2:-5}
cores=${ORCHARD_BENCH_CORES:-0,1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
for screen in menu hard; do
  mkdir -p "$tmp/warm_$screen" "$tmp/off_$screen"
  touch "$tmp/off_$screen/pictures"  # a file where the cache folder would be: no cache
done
run() {  # screen side
  local extra=()
  [ "$1" = hard ] && extra=(--board hard)
  local s e
  s=$(date +%s%N)
  taskset -c "$cores" "$bin" --data-dir "$tmp/$2_$1" "${extra[@]}" --frames 1 >/dev/null 2>&1
  e=$(date +%s%N)
  echo $(((e - s) / 1000000))
}
for screen in menu hard; do run "$screen" warm >/dev/null; done  # fills the cache
for r in $(seq "$rounds"); do
  for screen in menu hard; do
    echo "round $r $screen drawn $(run "$screen" off) ms, cached $(run "$screen" warm) ms"
  done
done
