#!/usr/bin/env bash
# Installs the Debian packages the project needs that this machine lacks.
# Quick when nothing is missing: it asks dpkg first and touches apt only then.
set -euo pipefail

packages=(
  cmake ninja-build ccache g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-image-formats-plugins zlib1g-dev
  clang-14 libclang-rt-14-dev
  python3 python3-mutagen lame twolame strace
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libc-l10n
  desktop-file-utils appstream librsvg2-bin groff-base man-db
  fonts-dejavu-core
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
fi
