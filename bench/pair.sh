#!/usr/bin/env bash
# Two window-frame runs at the same moment, each on a core pair of its own, then with the pairs
# swapped: bench/pair.sh PAIRS FILTER "BENCH_A [VAR=VALUE...]" "BENCH_B [VAR=VALUE...]".
# On a shared machine the speed of every core swings by a third from one minute to the next,
# and turn-about runs see different minutes; side by side both see the same one, and the swap
# evens out the cores. Prints each pair's ms a frame and the median of B/A.
# Cores: ORCHARD_PAIR_CORES (default "0,1 2,3").
set -euo pipefail
pairs=$1 filter=$2 a=$3 b=$4
read -r -a cores <<<"${ORCHARD_PAIR_CORES:-0,1 2,3}"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
frame() {  # frame CORES "BENCH VARS..." OUT: writes the frame's wall ms to OUT
  local cmd
  read -r -a cmd <<<"$2"
  env "${cmd[@]:1}" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c "$1" "${cmd[0]}" \
    --benchmark_filter="$filter" --benchmark_min_time=1 2>/dev/null | awk '/^BM_/ { print $2; exit }' >"$3"
}
echo "| A (ms) | B (ms) | B/A |"
echo "|---|---|---|"
: >"$tmp/ratios"
for _ in $(seq "$pairs"); do
  for swap in 0 1; do
    frame "${cores[swap]}" "$a" "$tmp/a" &
    frame "${cores[1 - swap]}" "$b" "$tmp/b" &
    wait
    wa=$(cat "$tmp/a") wb=$(cat "$tmp/b")
    if [ -z "$wa" ] || [ -z "$wb" ]; then
      echo "pair.sh: a run printed no frame time" >&2
      exit 1
    fi
    r=$(awk -v a="$wa" -v b="$wb" 'BEGIN { printf "%.3f", b / a }')
    echo "$r" >>"$tmp/ratios"
    echo "| $wa | $wb | $r |"
  done
done
sort -g "$tmp/ratios" | awk '{ v[NR] = $1 } END {
  m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median B/A %.3f (%.3f to %.3f)\n", m, v[1], v[NR] }'
