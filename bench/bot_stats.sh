#!/usr/bin/env bash
# bot_stats.sh [GAMES] [ORCHARD]: how often each bot clears each board, over
# GAMES seeded deals per board and mode. Prints a table.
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
printf "| board | games | plain bot clears | solver clears | deals proven unwinnable | solver gave up |\n|---|---|---|---|---|---|\n"
for b in $boards; do
  p=$(grep -c "result=cleared" "$work/$b-plain.txt" || true)
  s=$(grep -c "result=cleared" "$work/$b-solver.txt" || true)
  n=$(grep -c "^game " "$work/$b-solver.txt" || true)
  u=$(grep -c "plan=none" "$work/$b-solver.txt" || true)
  g=$(grep -c "plan=gave-up" "$work/$b-solver.txt" || true)
  printf "| %s | %s | %s%% | %s%% | %s | %s |\n" "$b" "$n" $((100 * p / (n > 0 ? n : 1))) $((100 * s / (n > 0 ? n : 1))) "$u" "$g"
done
