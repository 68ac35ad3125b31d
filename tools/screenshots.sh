#!/usr/bin/env bash
# Renders the main window and the dialogs offscreen, with the GUI tests that
# draw them, and copies the pictures the README shows into doc/screenshots/.
# Run it after changing a window, and commit the pictures with the change.
set -euo pipefail
cd "$(dirname "$0")/.."

[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target ui-tests

shots=$PWD/build/screens
rm -rf "$shots"
mkdir -p "$shots"
# The tests draw into build/screens; LORVANE_SCREENSHOTS asks the rest to as well.
export QT_QPA_PLATFORM=offscreen LORVANE_SCREENSHOTS=$shots
# One look whatever the desktop: Qt's own style, and a screen of one scale.
export QT_STYLE_OVERRIDE=Fusion QT_SCALE_FACTOR=1
build/ui-tests --gtest_brief=1 \
  --gtest_filter='ScreensTest.*:Screens.*:PanelScreens.*:PatternManager.TaggingPreview*:MainWindowScreens.*:WindowScreensTest.*:Languages/WindowLanguageTest.*/de'

# Each README picture and the rendered pictures that can stand for it, the
# best first. A name with a leading "?" may be missing.
pictures=(
  "main-window-tag-mode.png      window-tagmode mainwindow-files"
  "main-window-rename-mode.png   window-renamemode"
  "tag-panel.png                 tagpanel"
  "rename-panel.png              renamepanel"
  "pattern-manager.png           window-patternmanager frmPatternsTagging"
  "summary.png                   window-summary summary"
  "run-history.png               window-runhistory"
  "main-window-german.png        de-main-window-tag-mode"
  "rename-mode-german.png        de-main-window-rename-mode"
)
target=doc/screenshots
mkdir -p "$target"
status=0
for entry in "${pictures[@]}"; do
  read -r name sources <<<"$entry"
  found=""
  for source in $sources; do
    if [ -s "$shots/$source.png" ]; then found=$shots/$source.png; break; fi
  done
  optional=false
  if [ "${name#\?}" != "$name" ]; then optional=true; name=${name#\?}; fi
  if [ -z "$found" ]; then
    echo "no picture for $name (looked for: $sources)" >&2
    $optional || status=1
    continue
  fi
  cp "$found" "$target/$name"
  echo "$target/$name <- $(basename "$found")"
done
exit $status
