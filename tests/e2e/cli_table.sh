#!/usr/bin/env bash
# cli_table.sh VERSION WORKDIR PROGRAM...: each program's --help and --version exit 0 and
# write no file; each misuse exits 2 with exactly one line on stderr and nothing on stdout.
set -u
version=$1; work=$2; shift 2
fail=0
rm -rf "$work"; mkdir -p "$work/cwd"
export HOME=$work/cwd XDG_DATA_HOME=$work/cwd/data XDG_CONFIG_HOME=$work/cwd/config
run() {  # run PROGRAM ARGS...: sets rc, out, err
  ( cd "$work/cwd" && "$@" >"$work/out" 2>"$work/err" ); rc=$?
  out=$(cat "$work/out"); err=$(cat "$work/err")
}
for prog in "$@"; do
  name=$(basename "$prog")
  for sw in --help -h; do
    run "$prog" $sw
    [ $rc = 0 ] && [ -z "$err" ] && grep -q -- "--version" <<<"$out" || { echo "$name $sw: rc $rc, stderr '$err'"; fail=1; }
  done
  run "$prog" --version
  [ $rc = 0 ] && [ "$out" = "$name $version" ] || { echo "$name --version: rc $rc, '$out'"; fail=1; }
  left=$(find "$work/cwd" -mindepth 1 | head -3)
  [ -z "$left" ] || { echo "$name --help/--version wrote $left"; fail=1; }
  # Misuse common to all: an unknown switch, a help switch in a value's place.
  case $name in
    orchard) cases=("--bogus" "--script --help" "--seed" "--size 10x10" "--data-dir --headless" "stray") ;;
    orchard-board) cases=("--bogus" "" "level" "level easy --seed" "level easy --seed x" "path f 1 2" "fly") ;;
    orchard-store) cases=("--bogus" "" "DIR" "DIR get" "DIR drop" "DIR list extra") ;;
    orchard-art) cases=("--bogus" "" "--help-me" "a b") ;;
  esac
  for c in "${cases[@]}"; do
    # shellcheck disable=SC2086
    run "$prog" $c
    lines=$(wc -l <"$work/err")
    [ $rc = 2 ] && [ "$lines" = 1 ] && [ -z "$out" ] && grep -q "^$name: " "$work/err" ||
      { echo "$name $c: rc $rc, $lines stderr lines: $err"; fail=1; }
  done
  rm -rf "${work:?}/cwd"; mkdir -p "$work/cwd"
done
[ $fail = 0 ] && echo ok
exit $fail
