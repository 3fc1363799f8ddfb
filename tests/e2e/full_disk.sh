#!/usr/bin/env bash
# full_disk.sh ORCHARD STORE_TOOL WORKDIR: a store on a full, then a read-only
# file system keeps its records and is never set aside. Needs a tmpfs mount
# (root); skipped (77) where the machine does not allow one.
set -eu
orchard=$1; store=$2; work=$3
rm -rf "$work"; mkdir -p "$work/mnt"
mount -t tmpfs -o size=256k tmpfs "$work/mnt" 2>/dev/null || { echo "no tmpfs mount here: skipped"; exit 77; }
trap 'umount "$work/mnt" 2>/dev/null || true' EXIT
data=$work/mnt/data
mkdir -p "$data"
play() {
  "$orchard" --headless --autoplay --board easy --seed 1 --games 1 --autoplay-delay 0 --no-ads \
    --data-dir "$data" >"$work/out" 2>"$work/err" || true
  grep -q "result=cleared" "$work/out" || { echo "seed 1 should clear the Easy board"; cat "$work/err"; exit 1; }
}
count() { "$store" "$data" get RecordCount0_0; }
aside() { if ls "$data" | grep -q damaged; then echo "a healthy store was set aside ($1)"; exit 1; fi; }

play
[ "$(count)" = 1 ] || { echo "first clear not stored"; exit 1; }

dd if=/dev/zero of="$work/mnt/fill" bs=4k 2>/dev/null || true
play
aside "full disk"
grep -q "^Store .*orchard.db" "$work/err" || { echo "a full disk went unsaid"; exit 1; }
[ "$(count)" = 1 ] || { echo "the records are not readable on a full disk"; exit 1; }

rm "$work/mnt/fill"
play
[ "$(count)" = 2 ] || { echo "the store did not take records again once there was room"; exit 1; }

mount -o remount,ro "$work/mnt"
play
aside "read-only"
grep -q "cannot be written" "$work/err" || { echo "a read-only store went unsaid"; cat "$work/err"; exit 1; }
[ "$(count)" = 2 ] || { echo "the records of a read-only store are not shown"; exit 1; }
echo ok
