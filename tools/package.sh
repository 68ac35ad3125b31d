#!/usr/bin/env bash
# Builds the Debian package of the committed tree (HEAD) in a temporary
# folder, checks it with lintian and leaves lorvane_<version>_<arch>.deb in the
# repository's top folder. Install it with: sudo apt install ./lorvane_*.deb
# Uncommitted changes are not packaged: the package is built from what git holds.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo

apt_install() {
  echo "Installing: $*" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$@" >&2
}

# The packaging tools, then what debian/control's Build-Depends lists.
missing=()
for package in dpkg-dev debhelper lintian fakeroot; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"

if ! unmet=$(dpkg-checkbuilddeps debian/control 2>&1); then
  if command -v mk-build-deps >/dev/null; then
    $sudo mk-build-deps --install --remove \
      --tool 'apt-get -y -qq --no-install-recommends' debian/control >&2
  else
    # "Unmet build dependencies: cmake (>= 3.25) ninja-build ...": the names
    # without their versions; apt takes the newest, which must satisfy them.
    names=$(sed -e 's/.*Unmet build dependencies: //' -e 's/([^)]*)//g' -e 's/:any//g' <<<"$unmet")
    # shellcheck disable=SC2086  # one word per package
    apt_install $names
  fi
  dpkg-checkbuilddeps debian/control
fi

version=$(dpkg-parsechangelog -l debian/changelog -S Version)
upstream=${version%-*}

# One fixed folder per user, made afresh: the same paths give ccache (when
# installed) a chance to reuse the compiler runs of an earlier package build.
work=${TMPDIR:-/tmp}/lorvane-package-$(id -u)
rm -rf "$work"
mkdir -m 700 "$work"
trap 'rm -rf "$work"' EXIT

source=$work/lorvane-$upstream
mkdir "$source"
git archive --format=tar HEAD | tar -x -C "$source"

if command -v ccache >/dev/null && [ -z "${CMAKE_CXX_COMPILER_LAUNCHER:-}" ]; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi
export DEB_BUILD_OPTIONS="parallel=$(nproc) ${DEB_BUILD_OPTIONS:-}"
(cd "$source" && nice dpkg-buildpackage -us -uc -b)

changes=$(ls "$work"/lorvane_"$version"_*.changes)
deb=$(ls "$work"/lorvane_"$version"_*.deb)

# lintian checks the .changes and every package it lists (the .deb and its
# debug symbols); informational tags are shown but do not fail the build.
lintian --display-info --fail-on error,warning "$changes"
dpkg-deb --contents "$deb"

rm -f "$top"/lorvane_*.deb
cp "$deb" "$top/"
echo "Built $(basename "$deb"); install it with: sudo apt install ./$(basename "$deb")"
