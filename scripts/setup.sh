#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
set -euo pipefail
PACKAGES=(
  build-essential cmake pkg-config git python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libpng-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  librsvg2-bin abcmidi fluidsynth fluid-soundfont-gm vorbis-tools lame sox libsox-fmt-all
  fonts-dejavu-core
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then exit 0; fi
if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
