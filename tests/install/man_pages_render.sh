#!/usr/bin/env bash
# Renders each manual page and fails on any warning the formatter gives.
# Usage: man_pages_render.sh PAGE...
# Without groff the check cannot run: CTest counts status 77 as skipped.
set -uo pipefail

if ! command -v groff >/dev/null; then
  echo "groff is missing (Debian groff-base): not checked" >&2
  exit 77
fi

# The pages are UTF-8; read them in a locale every Debian system has, not in
# whatever the caller's locale is (man refuses to start in one not generated).
export LC_ALL=C.UTF-8
unset LANGUAGE

status=0
for page in "$@"; do
  # -ww turns every warning on; -z formats without printing the result.
  warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "$page:" >&2
    echo "$warnings" >&2
    status=1
    continue
  fi
  # man-db's own reading catches what its preprocessors object to.
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    if [ -n "$warnings" ]; then
      echo "$page (man):" >&2
      echo "$warnings" >&2
      status=1
      continue
    fi
  fi
  echo "$page renders cleanly"
done
exit $status
