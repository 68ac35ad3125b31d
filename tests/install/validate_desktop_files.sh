#!/usr/bin/env bash
# Runs the freedesktop and AppStream validators over the menu entry and the
# metainfo file. Usage: validate_desktop_files.sh FILE.desktop FILE.metainfo.xml
set -euo pipefail
desktop=$1
metainfo=$2

for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is missing: run tools/install-deps.sh (desktop-file-utils, appstream)" >&2
    exit 1
  fi
done

# desktop-file-validate prints hints too; any line it prints is a finding.
findings=$(desktop-file-validate "$desktop" 2>&1) || { echo "$findings" >&2; exit 1; }
if [ -n "$findings" ]; then
  echo "$findings" >&2
  exit 1
fi
echo "desktop-file-validate: $desktop is clean"

# appstreamcli fails on errors and warnings; --no-net keeps CI off the network.
appstreamcli validate --no-net --explain "$metainfo"
