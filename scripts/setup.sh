#!/usr/bin/env bash
# Installs the Debian packages the build needs (with --fuzz also clang and
# its fuzzer runtime, for scripts/fuzz.sh). Safe to run again: it only
# installs what is missing, and refreshes the package lists once at most.
set -euo pipefail

PACKAGES=(
  build-essential
  cmake
  ninja-build
  ccache
  pkg-config
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  nlohmann-json3-dev
  libsimdjson-dev
  libsqlite3-dev
  libsndfile1-dev
  ffmpeg
  libvorbis-dev
  libogg-dev
  libpng-dev
  libjpeg-dev
  libzip-dev
  libcurl4-openssl-dev
  libcpp-httplib-dev
  libgif-dev
  libssl-dev
  libpugixml-dev
  libfftw3-dev
  libsdl2-dev
  libsdl2-ttf-dev
  fonts-dejavu-core
  fonts-wqy-microhei
  xvfb
  xauth
  strace
  clang-format
  clang-tidy
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
