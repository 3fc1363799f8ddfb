#!/usr/bin/env bash
# Runs every benchmark in an optimised build and writes a short table (bench/results.md).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/deps.sh
[ -f build-bench/build.ninja ] || cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DORCHARD_BENCH=ON >/dev/null
targets=$(ninja -C build-bench -t targets all | sed -n 's/^\(bench_[a-z_]*\): .*/\1/p' | sort -u)
ninja -C build-bench --quiet $targets
out=${1:-bench/results.md}
{
  echo "| benchmark | time | cpu | iterations | counters |"
  echo "|---|---|---|---|---|"
  for t in $targets; do
    b=build-bench/bench/$t
    [ "$t" = bench_window ] && export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
    "$b" --benchmark_format=console --benchmark_color=false 2>/dev/null | awk '/^BM_/ {
      c = ""; for (i = 7; i <= NF; i++) c = c " " $i
      printf "| %s | %s %s | %s %s | %s |%s |\n", $1, $2, $3, $4, $5, $6, c }'
  done
} > "$out"
cat "$out"
