#!/usr/bin/env bash
# Builds the web page and drives it in Debian's chromium; compares its board with the window's.
# scripts/test-web.sh [cmake options...]: the options go to scripts/build-web.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh" "$@"
# The window draws the same board, seed and frame as the page does in the browser test.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$root/build/app/orchard" --seed 7 --board easy --no-ads \
  --dt 0.0166666667 --frames 420 --screenshot "$shots/window.png@420" --size 390x844 --data-dir "$shots/data" \
  >"$shots/window.log" 2>&1 || { cat "$shots/window.log"; exit 1; }
cd "$root/tests/web"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error
node browser_test.mjs "$root/build-web" "$shots/window.png"
