#!/usr/bin/env bash
# Fails when a folder includes one it may not: the arrows between folders point down only.
set -uo pipefail
root=${1:?usage: check_includes.sh SOURCE_DIR}
cd "$root"
# folder: the folders it may include besides itself
allowed=(
  "engine/core:"
  "engine/runtime:engine/core"
  "services/ads:engine/runtime engine/core"
  "platform/headless:engine/runtime engine/core"
  "platform/gl:engine/runtime engine/core"
  "platform/sdl:platform/gl engine/runtime engine/core"
  "platform/web:platform/gl engine/runtime engine/core"
  "board:engine/core"
  "game:engine/core"
  "board_view:board game engine/runtime engine/core"
  "screens/play:board_view board game engine/runtime engine/core"
  "screens/start:game services/ads engine/runtime engine/core"
  "screens/decor:game engine/runtime engine/core"
  "screens/bonus:game engine/runtime engine/core"
  "dormant:board_view board game engine/runtime engine/core"
  "content/strings:"
  "content/art:content/strings engine/runtime engine/core"
  "content/sound:engine/core"
  "content/scenes:dormant content/strings content/art content/sound screens/play screens/start screens/decor screens/bonus board_view board game services/ads engine/runtime engine/core"
)
bad=0
for entry in "${allowed[@]}"; do
  folder=${entry%%:*}
  ok=" $folder ${entry#*:} "
  while IFS= read -r line; do
    file=${line%%:*}
    [[ ${line#*:} =~ \#include\ \"([^\"]+/[^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    case $inc in
      # the grouped rooms are named by two levels, the rest by one
      engine/*|services/*|platform/*|screens/*|content/*) rest=${inc#*/} room=${inc%%/*}/${rest%%/*} ;;
      *) room=${inc%%/*} ;;
    esac
    if [[ $ok != *" $room "* ]]; then
      echo "$file includes $inc: $folder may not include $room"
      bad=1
    fi
  done < <(grep -rn --include='*.cpp' --include='*.h' '^#include "' "$folder" | sed -E 's/^([^:]+):[0-9]+:/\1:/')
done
exit $bad
