#!/usr/bin/env bash
# Checks that the Debian packaging says what the build does: the package's
# version is the project's, the package is named as the project and names
# every program the build installs, and the licence is the same wherever it is
# stated. Needs no Debian packaging tools: it reads the files as text.
# Usage: packaging_consistency.sh SOURCE_FOLDER BUILD_FOLDER PROJECT_NAME PROJECT_VERSION METAINFO
set -euo pipefail
source_dir=$1 build=$2 project=$3 version=$4 metainfo=$5
debian=$source_dir/debian

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

problems=0
problem() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }

# "lorvane (0.1.0-1) unstable; urgency=medium": the newest entry comes first.
first_entry=$(head -n 1 "$debian/changelog")
if [[ $first_entry =~ ^([a-z0-9.+-]+)\ \(([^\)]+)\) ]]; then
  changelog_name=${BASH_REMATCH[1]}
  changelog_version=${BASH_REMATCH[2]}
  if [[ $changelog_version =~ ^([0-9]+:)?(.+)-([0-9A-Za-z.+~]+)$ ]]; then
    [ "${BASH_REMATCH[2]}" = "$version" ] ||
      problem "debian/changelog packages version ${BASH_REMATCH[2]}, the project is $version"
  else
    problem "debian/changelog version $changelog_version has no Debian revision (-1)"
  fi
  [ "$changelog_name" = "$project" ] || problem "debian/changelog names $changelog_name, not $project"
else
  problem "debian/changelog starts with no entry: $first_entry"
fi

field() { sed -n "s/^$1: *//p" "$debian/control"; }
[ "$(field Source)" = "$project" ] || problem "debian/control Source is '$(field Source)', not $project"
mapfile -t packages < <(field Package)
[ "${packages[*]}" = "$project" ] || problem "debian/control builds '${packages[*]}', not the one package $project"

# Overrides name their package twice: in the file name and on each line.
for overrides in "$debian"/*.lintian-overrides; do
  [ -e "$overrides" ] || continue
  package=$(basename "$overrides" .lintian-overrides)
  [[ " ${packages[*]} " == *" $package "* ]] || problem "$(basename "$overrides") is for no package of debian/control"
  while read -r line; do
    [[ -z $line || $line == \#* || $line == "$package:"* || $line == "$package "* ]] ||
      problem "$(basename "$overrides"): '$line' is not for $package"
  done < "$overrides"
done

# What the build installs, as the package build installs it.
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
mapfile -t programs < <(ls "$prefix/bin")
[ ${#programs[@]} -gt 0 ] || problem "the build installs no program"
description=$(awk '/^Description:/ { on = 1 } on && !/^(Description:| )/ { on = 0 } on' "$debian/control")
for program in "${programs[@]}"; do
  grep -qE "(^|[^a-z-])$program([^a-z-]|$)" <<<"$description" ||
    problem "the package description does not name the program $program"
  grep -q "<binary>$program</binary>" "$metainfo" || problem "the metainfo does not provide $program"
  [ -s "$prefix/share/man/man1/$program.1" ] || problem "$program has no manual page"
done
# The command line loads its picture module at run time: no package without it.
module=$(find "$prefix" -path '*/lorvane/lorvane-pictures-module.so')
[ -n "$module" ] || problem "the picture module is not installed"

# The licence: the metainfo, debian/copyright (the paragraph for all files)
# and COPYING say the same.
metainfo_licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
copyright_licence=$(awk 'BEGIN { RS = "" } /(^|\n)Files: \*(\n|$)/' "$debian/copyright" | sed -n 's/^License: *//p')
[ -n "$copyright_licence" ] || problem "debian/copyright has no licence for all files (Files: *)"
[ "$metainfo_licence" = "$copyright_licence" ] ||
  problem "the metainfo's licence is '$metainfo_licence', debian/copyright's is '$copyright_licence'"
case $copyright_licence in
  GPL-2.0-only | GPL-2.0-or-later)
    grep -q 'Version 2, June 1991' "$source_dir/COPYING" || problem "COPYING is not the GPL version 2" ;;
  *) problem "no check of COPYING for the licence $copyright_licence" ;;
esac

# The newest release the metainfo describes is this version.
newest_release=$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)
[ "$newest_release" = "$version" ] || problem "the metainfo's newest release is $newest_release, the project is $version"

[ $problems -eq 0 ] || exit 1
echo "debian/ agrees with the build: $project $version, programs ${programs[*]}, licence $copyright_licence"
