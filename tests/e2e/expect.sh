#!/usr/bin/env bash
# expect.sh RC PATTERN -- CMD...: runs CMD, checks its exit status and that its
# stdout+stderr match the extended regex PATTERN (empty: anything).
set -u
rc_want=$1; pattern=$2; shift 3
out=$("$@" 2>&1); rc=$?
if [ "$rc" != "$rc_want" ]; then
  echo "exit status $rc, expected $rc_want: $*"; echo "$out" | head -20; exit 1
fi
if [ -n "$pattern" ] && ! grep -Eq -- "$pattern" <<<"$out"; then
  echo "output does not match /$pattern/: $*"; echo "$out" | head -20; exit 1
fi
exit 0
