#!/usr/bin/env bash
# Two builds side by side on the same pinned cores, turn about, so both see the same
# machine: bench/compare.sh BEFORE_BUILD_DIR AFTER_BUILD_DIR [ROUNDS]. Raw output
# of every run goes to stdout, one block per build and round.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
before=$1 after=$2 rounds=${3:-2}
cores=${ORCHARD_BENCH_CORES:-0,1}
for r in $(seq "$rounds"); do
  for side in before after; do
    dir=$before
    [ "$side" = after ] && dir=$after
    echo "### round $r $side ($dir)"
    taskset -c "$cores" "$dir/bench/bench_game" --benchmark_min_time=1 2>/dev/null | grep '^BM_' || true
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy taskset -c "$cores" "$dir/bench/bench_window" \
      --benchmark_min_time=1 2>/dev/null | grep '^BM_' || true
    # The phone size again in a real X window, whose frames go to the X server.
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy taskset -c "$cores" xvfb-run -a -s "-screen 0 1200x2000x24 -noreset" \
      "$dir/bench/bench_window" --benchmark_filter='1080/h:1920' --benchmark_min_time=1 2>/dev/null |
      grep '^BM_' | sed 's/^BM_/xvfb BM_/' || true
    ORCHARD_BENCH_CORES=$cores "$root/bench/idle_cpu.sh" "$dir/app/orchard" 6 | tail -n +3
  done
done
