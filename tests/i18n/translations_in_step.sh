#!/usr/bin/env bash
# Checks that the translation sources hold exactly the window's texts as the
# code has them now: lupdate run over the code changes nothing in i18n/ and
# has nothing to warn about (a text it cannot place in its class would be
# looked up under a context no translation has).
# Usage: translations_in_step.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash tools/update-translations.sh --into "$work" 2>"$work/warnings"
status=0
if [ -s "$work/warnings" ]; then
  echo "FAIL: lupdate warns:" >&2
  cat "$work/warnings" >&2
  status=1
fi
for ts in i18n/lorvane_*.ts; do
  if ! diff -u "$ts" "$work/$(basename "$ts")" >&2; then
    echo "FAIL: $ts is not in step with the code: run tools/update-translations.sh and translate what is new" >&2
    status=1
  fi
done
exit $status
