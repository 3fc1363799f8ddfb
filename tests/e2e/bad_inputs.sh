#!/usr/bin/env bash
# bad_inputs.sh ORCHARD WORKDIR [window]: special files, NUL bytes and unwritable
# outputs each get one clear line and a safe outcome, never a hang or a crash.
set -u
orchard=$1; work=$2; window=${3:-}
rm -rf "$work"; mkdir -p "$work/data" "$work/dir"
mkfifo "$work/fifo"
printf '10 tap 1\0junk 2\n' >"$work/nul.txt"
fails=0
# check NAME RC PATTERN -- CMD...: exit status and a line of stderr+stdout matching PATTERN.
check() {
  local name=$1 want=$2 pattern=$3; shift 4
  local out rc
  out=$(timeout 60 "$@" 2>&1); rc=$?
  if [ "$rc" != "$want" ] || ! grep -Eq -- "$pattern" <<<"$out"; then
    echo "FAIL $name: exit $rc (want $want), no line /$pattern/"; echo "$out" | grep -v "^sel\|^Seled" | tail -5
    fails=$((fails + 1))
  fi
}
run=("$orchard" --headless --frames 5 --no-ads --data-dir "$work/data")
check "script is a directory" 2 "^orchard: cannot read script $work/dir: is a directory$" -- \
  "${run[@]}" --script "$work/dir"
check "script is a device" 2 "^orchard: cannot read script /dev/zero: not a regular file$" -- \
  "${run[@]}" --script /dev/zero
check "script is a FIFO" 2 "^orchard: cannot read script $work/fifo: not a regular file$" -- \
  "${run[@]}" --script "$work/fifo"
check "NUL inside a number" 2 "^orchard: $work/nul.txt: line 1: tap needs two numbers" -- \
  "${run[@]}" --script "$work/nul.txt"

ln -s /dev/zero "$work/data/ads.conf"
# A bad ads.conf is a diagnostic line: it reaches the terminal with --verbose.
check "ads.conf is a device" 0 "ads.conf: cannot read: not a regular file; using the default ad settings$" -- \
  "${run[@]}" --verbose
rm "$work/data/ads.conf"
printf 'LOAD_DELAY=1\0junk\n' >"$work/data/ads.conf"
check "NUL inside LOAD_DELAY" 0 "ads.conf: line 1: LOAD_DELAY must be a number" -- "${run[@]}" --verbose

printf 'AD_BANNER_ID=secret-banner-unit-0001\nAD_REWARD_ID=secret-reward-unit-0004\n' >"$work/data/ads.conf"
check "dump written" 0 "" -- "${run[@]}" --dump-state "$work/dump.json@2"
if grep -q secret "$work/dump.json" || ! grep -q '"AD_REWARD_ID": "\*\+0004"' "$work/dump.json"; then
  echo "FAIL the dump shows ad identifiers: $(grep AD_ "$work/dump.json")"; fails=$((fails + 1))
fi

check "dump to a full disk" 0 "^Cannot write state dump /dev/full$" -- "${run[@]}" --dump-state /dev/full@2
# Long enough for the menu to log its first lines.
check "log to a full disk" 0 "^orchard: cannot write log file /dev/full: No space left on device$" -- \
  "$orchard" --headless --frames 120 --no-ads --data-dir "$work/data" --log /dev/full
check "screenshot without a window" 2 "^orchard: --screenshot needs the window; --headless makes no pictures$" -- \
  "${run[@]}" --screenshot "$work/s.png@1"
if [ "$window" = window ]; then
  check "screenshot to a full disk" 0 "^Screenshot /dev/full not written: No space left on device$" -- \
    env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$orchard" --frames 3 --no-ads --data-dir "$work/data" \
    --screenshot /dev/full@1
fi
[ "$fails" = 0 ] && echo ok
exit $((fails > 0))
