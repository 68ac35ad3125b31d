#!/usr/bin/env bash
# Brings the translation sources in i18n/ in step with the window's texts:
# new texts arrive unfinished, texts gone from the code are dropped. Run it
# after changing a window text, then translate what is unfinished (Qt
# Linguist: linguist i18n/lorvane_de.ts) and commit the .ts files.
#   tools/update-translations.sh            update every i18n/lorvane_*.ts
#   tools/update-translations.sh LANG...    add or update these languages
#   tools/update-translations.sh --into DIR update copies in DIR, leaving
#                                           i18n/ alone (the test's check)
set -euo pipefail
cd "$(dirname "$0")/.."

lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

into=i18n
if [ "${1:-}" = --into ]; then
  into=$2
  shift 2
  cp i18n/lorvane_*.ts "$into"/
fi

languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
  for ts in i18n/lorvane_*.ts; do
    name=$(basename "$ts" .ts)
    languages+=("${name#lorvane_}")
  done
fi

# Only the windows speak the user's language: the command line and every
# text written into files stay English. Besides the window code, the core
# files named here make texts the window shows (looked up with
# QCoreApplication::translate, which answers English without a translation).
core_texts=(src/core/batch/summaryrecord.cpp src/core/tags/mpeginfotext.cpp)
for language in "${languages[@]}"; do
  "$lupdate" -silent -no-obsolete -locations none -source-language en \
    -target-language "$language" -extensions cpp,h -I src src/ui src/pictures "${core_texts[@]}" \
    -ts "$into/lorvane_$language.ts"
done
