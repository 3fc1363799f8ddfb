#!/usr/bin/env bash
# The fuzz targets. fuzz/run.sh TARGET SECONDS fuzzes one and keeps new inputs and
# crashes in fuzz/corpus/TARGET; fuzz/run.sh --check [RUNS] runs every target a fixed
# number of runs over its corpus, keeps nothing and fails if one crashes (./test).
# ORCHARD_FUZZ_BUILD names the build folder (build-fuzz); one configured already is
# used as it is, so ./test can hand over its sanitizer build.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build=${ORCHARD_FUZZ_BUILD:-build-fuzz}
targets=$(cd "$here" && for f in ./*.cpp; do basename "$f" .cpp; done | tr '\n' ' ')
usage="usage: fuzz/run.sh TARGET SECONDS | fuzz/run.sh --check [RUNS]; targets: $targets"

ORCHARD_TARGETS=fuzz "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++ \
  -DORCHARD_FUZZ=ON -DORCHARD_WINDOW=OFF -DORCHARD_BENCH=OFF

# Longer inputs than the seeds, so layouts and pictures can outgrow the grid.
flags() {
  local t=$1
  echo -max_len=4096 -timeout=10
  [ -f "$here/dict/$t.dict" ] && echo "-dict=$here/dict/$t.dict"
  return 0
}

binary() {
  local t=$1 bin="$root/$build/fuzz/fuzz_$1"
  if [ ! -f "$here/$t.cpp" ] || [ ! -x "$bin" ] || [ ! -d "$here/corpus/$t" ]; then echo "$usage" >&2; exit 2; fi
  echo "$bin"
}

# One target's fixed run; prints its line and fails if it crashed.
check() {
  local t=$1 runs=$2 bin work seeds took
  bin=$(binary "$t")
  work=$(mktemp -d)
  # New inputs go to the scratch folder first in line; the committed corpus is only read.
  mkdir "$work/new"
  # shellcheck disable=SC2046
  if "$bin" $(flags "$t") -seed=1 -runs="$runs" -artifact_prefix="$work/" "$work/new" "$here/corpus/$t" \
       >"$work/log" 2>&1; then
    seeds=$(find "$here/corpus/$t" -type f | wc -l)
    took=$(grep -o "runs in [0-9]* second" "$work/log" | grep -o "[0-9]*" || true)
    echo "fuzz $t: $runs runs over $seeds seeds in ${took:-?} s, no crash"
    rm -rf "$work"
    return 0
  fi
  { echo "fuzz $t: CRASHED; the input and the report:"
    ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* "$work"/oom-* 2>/dev/null || true
    tail -n 40 "$work/log"; } >&2
  return 1
}

if [ "${1:-}" = --check ]; then
  runs=${2:-20000}
  # The targets run side by side; each one's lines come out together once all are done.
  out=$(mktemp -d)
  pids=()
  for t in $targets; do
    check "$t" "$runs" >"$out/$t" 2>&1 &
    pids+=($!)
  done
  failed=()
  i=0
  for t in $targets; do
    wait "${pids[$i]}" || failed+=("$t")
    cat "$out/$t"
    i=$((i + 1))
  done
  rm -rf "$out"
  [ ${#failed[@]} -eq 0 ] || { echo "fuzz targets that crashed: ${failed[*]}" >&2; exit 1; }
  exit 0
fi

if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then echo "$usage" >&2; exit 2; fi
t=$1
bin=$(binary "$t")
# Crashes land beside the corpus as crash-*; once mended they stay as regression inputs.
# shellcheck disable=SC2046
exec "$bin" $(flags "$t") -max_total_time="$2" -print_final_stats=1 -artifact_prefix="$here/corpus/$t/" \
  "$here/corpus/$t"
