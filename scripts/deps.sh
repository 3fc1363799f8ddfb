#!/usr/bin/env bash
# Installs the Debian packages the game needs, only those missing.
set -euo pipefail
PKGS=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
      libglm-dev libsqlite3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
      libepoxy-dev libfontconfig-dev fonts-dejavu-core fonts-noto-color-emoji fonts-wqy-microhei
      xvfb xauth)
# Option tables, the state dump, installing and its checks, the window tests.
PKGS+=(libcli11-dev nlohmann-json3-dev help2man desktop-file-utils appstream x11-utils xdotool python3)
# The fuzz targets: clang and its libFuzzer runtime.
PKGS+=(clang libclang-rt-14-dev)
# The web build and its browser test.
PKGS+=(emscripten node-acorn nodejs chromium python3)
# npm comes with some nodejs builds and as its own package with Debian's.
command -v npm >/dev/null || PKGS+=(npm)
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
