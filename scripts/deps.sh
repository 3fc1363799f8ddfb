#!/usr/bin/env bash
# Installs the Debian packages that are missing: scripts/deps.sh [play|web|all]
# (play: build and run the game; web: also build and serve the page; all, the
# default: everything the tests use).
set -euo pipefail
what=${1:-all}
case "$what" in play|web|all) ;; *) echo "deps.sh: unknown group '$what' (play, web or all)" >&2; exit 2 ;; esac
PKGS=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libglm-dev libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libpng-dev
      libepoxy-dev libfontconfig-dev fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei
      xvfb xauth)
# Option tables, the state dump, the manual pages made at build time.
PKGS+=(libcli11-dev nlohmann-json3-dev help2man)
# The web build and the server ./play --web starts.
[ "$what" != play ] && PKGS+=(emscripten node-acorn python3)
if [ "$what" = all ]; then
  # Installing and its checks, the window tests.
  PKGS+=(desktop-file-utils appstream x11-utils xdotool)
  # The fuzz targets: clang and its libFuzzer runtime.
  PKGS+=(clang libclang-rt-14-dev)
  # The browser test; npm comes with some nodejs builds and as its own package with Debian's.
  PKGS+=(nodejs chromium)
  command -v npm >/dev/null || PKGS+=(npm)
fi
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  SUDO=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
