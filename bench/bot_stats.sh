#!/usr/bin/env bash
# bot_stats.sh [GAMES] [ORCHARD]: how often each bot clears each board, over
# GAMES seeded deals per board and mode, and the share of those classic deals
# the solver proves clearable. Prints a table.
set -euo pipefail
games=${1:-200}
orchard=${2:-$(cd "$(dirname "$0")/.." && pwd)/build/app/orchard}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
boards="easy hard $(seq -f 'R-%g' 1 16)"
for b in $boards; do
  for mode in plain solver; do
    echo "$b $mode"
  done
done | xargs -P "$(nproc)" -n 2 sh -c '
  mkdir -p "$0/$1-$2"
  "'"$orchard"'" --headless --autoplay="$2" --board "$1" --seed 7 --games '"$games"' --autoplay-delay 0 \
    --no-ads --data-dir "$0/$1-$2" > "$0/$1-$2.txt" 2>/dev/null || true
' "$work"
printf "| board | games | plain bot clears | solver bot clears | deals proven clearable | deals proven not clearable |\n|---|---|---|---|---|---|\n"
undecided=0
for b in $boards; do
  p=$(grep -c "result=cleared" "$work/$b-plain.txt" || true)
  s=$(grep -c "result=cleared" "$work/$b-solver.txt" || true)
  n=$(grep -c "^game " "$work/$b-solver.txt" || true)
  c=$(grep -c "plan=clearable$" "$work/$b-solver.txt" || true)
  u=$(grep -c "plan=not clearable$" "$work/$b-solver.txt" || true)
  undecided=$((undecided + $(grep -c "plan=undecided$" "$work/$b-solver.txt" || true)))
  d=$((n > 0 ? n : 1))
  printf "| %s | %s | %s%% | %s%% | %s%% | %s%% |\n" "$b" "$n" $((100 * p / d)) $((100 * s / d)) $((100 * c / d)) $((100 * u / d))
done
if [ "$undecided" -gt 0 ]; then echo "The solver ran out of positions on $undecided deals."; fi
