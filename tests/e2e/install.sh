#!/usr/bin/env bash
# install.sh BUILD_DIR WORKDIR APP_ID: installs into a fresh prefix and checks every file,
# the desktop entry and metainfo with their validators, the icons' sizes, and that each
# manual page lists every option its program's --help lists.
set -u
build=$1; work=$2; id=$3
prefix=$work/prefix
rm -rf "$work"; mkdir -p "$work"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
fail=0
sizes="16 24 32 48 64 128 256 512"
expect=(bin/orchard lib/orchard/orchard-game.so bin/orchard-board bin/orchard-store bin/orchard-art
        "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/doc/orchard/LICENSE
        share/man/man6/orchard.6 share/man/man1/orchard-board.1 share/man/man1/orchard-store.1
        share/man/man1/orchard-art.1 share/orchard/screenshots/menu.png share/orchard/screenshots/board.png)
for s in $sizes; do expect+=("share/icons/hicolor/${s}x${s}/apps/orchard.png"); done
diff <(printf '%s\n' "${expect[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort) ||
  { echo "installed files differ from the list above (< missing, > unexpected)"; fail=1; }

desktop-file-validate "$prefix/share/applications/$id.desktop" || { echo "desktop entry invalid"; fail=1; }
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo invalid"; fail=1; }
grep -q "<project_license>MIT</project_license>" "$prefix/share/metainfo/$id.metainfo.xml" &&
  grep -q "^MIT License" "$prefix/share/doc/orchard/LICENSE" || { echo "metainfo and LICENSE disagree"; fail=1; }

# PNG width and height from the IHDR chunk.
png_size() { python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not-png")' "$1"; }
for s in $sizes; do
  got=$(png_size "$prefix/share/icons/hicolor/${s}x${s}/apps/orchard.png")
  [ "$got" = "${s}x${s}" ] || { echo "icon ${s}x${s} is $got"; fail=1; }
done
for shot in menu board; do
  got=$(png_size "$prefix/share/orchard/screenshots/$shot.png")
  grep -q "screenshots/$shot.png" "$prefix/share/metainfo/$id.metainfo.xml" && [ "$got" = 540x960 ] ||
    { echo "screenshot $shot is $got or not named in the metainfo"; fail=1; }
done

for page in man6/orchard.6 man1/orchard-board.1 man1/orchard-store.1 man1/orchard-art.1; do
  prog=$(basename "${page%.*}")
  "$prefix/bin/$prog" --version | grep -q "^$prog " || { echo "installed $prog does not run"; fail=1; }
  text=$(sed 's/\\-/-/g; s/\\f[BIRP]//g; s/\\,//g; s/\\\///g' "$prefix/share/man/$page")
  for opt in $("$prefix/bin/$prog" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$opt" <<<"$text" || { echo "$page lacks $opt"; fail=1; }
  done
done
[ $fail = 0 ] && echo ok
exit $fail
