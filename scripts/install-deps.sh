#!/usr/bin/env bash
# Installs every Debian package Pelmora needs to build, run and test;
# with --package also what scripts/package.sh checks the package with.
# Idempotent: packages already installed are skipped, so a second run is quick.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-psql libqt6opengl6-dev
  qt6-translations-l10n
  libgl-dev
  libsqlcipher-dev sqlcipher
  libicu-dev libssl-dev
  libxlsxwriter-dev unzip
  libzip-dev libpugixml-dev libreoffice-calc-nogui python3-uno qt6-pdf-dev
  postgresql postgresql-client libpq-dev
  fonts-morisawa-bizud-mincho fonts-morisawa-bizud-gothic fonts-ipafont
  xvfb xauth
  ccache
  poppler-utils
  groff-base
  desktop-file-utils appstream
  clang libclang-rt-14-dev
)

if [ "${1:-}" = --package ]; then
  PACKAGES+=(lintian)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
APT_OPTS=(-o DPkg::Lock::Timeout=600 -y --no-install-recommends)
$SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
$SUDO apt-get "${APT_OPTS[@]}" install "${missing[@]}"
