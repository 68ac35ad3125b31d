#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs
# with a temporary configuration home: they must work from there and keep
# their files in $XDG_CONFIG_HOME/lorvane/, writing nothing next to the
# executables. Usage: install_test.sh BUILD_FOLDER
set -euo pipefail
build=$1

work=$(mktemp -d)
gui_pid=""
cleanup() {
  if [ -n "$gui_pid" ]; then kill "$gui_pid" 2>/dev/null || true; wait "$gui_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/prefix
mkdir -p "$work/home" "$work/config" "$work/music/Some Artist/Some Album"
# Nothing of the user's own may be read or written: a fresh home as well.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share
unset XDG_DATA_DIRS

cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
  bin/lorvane bin/lorvane-cli
  share/applications/lorvane.desktop
  share/metainfo/io.github.lorvane.Lorvane.metainfo.xml
  share/icons/hicolor/scalable/apps/lorvane.svg
  share/man/man1/lorvane.1 share/man/man1/lorvane-cli.1
)
if [ -d "$build/data/icons" ]; then
  for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/lorvane.png")
  done
fi
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "not installed: $file"
done
# The command line loads its picture module from the library folder at run time.
[ -n "$(find "$prefix" -path '*/lorvane/lorvane-pictures-module.so')" ] || fail "not installed: the picture module"
[ -x "$prefix/bin/lorvane" ] && [ -x "$prefix/bin/lorvane-cli" ] || fail "programs not executable"

# The installed tree as a software centre sees it: entry, metainfo and icon together.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
fi

tree_before=$(cd "$prefix" && find . | sort)

# A small MP3: ten silent MPEG-1 layer III frames, 128 kbit/s, 44.1 kHz.
mp3="$work/music/Some Artist/Some Album/01 - First Song.mp3"
for _ in 1 2 3 4 5 6 7 8 9 10; do
  printf '\xff\xfb\x90\x00'
  head -c 413 /dev/zero
done > "$mp3"

cli=$prefix/bin/lorvane-cli
"$cli" --version | grep -q '^lorvane-cli ' || fail "--version"
"$cli" tag --from-path '%ar/%al/%tn - %ti' --genre Rock "$work/music" >/dev/null || fail "tag"
json=$("$cli" show --json "$work/music") || fail "show --json"
echo "$json"
for field in '"artist":"Some Artist"' '"album":"Some Album"' '"title":"First Song"' \
             '"genre":"Rock"'; do
  [[ $json == *"$field"* ]] || fail "show --json lacks $field"
done
"$cli" info --json "$mp3" | grep -q '"frame_found":true' || fail "info --json finds no frame"

# A cover goes through the installed picture module: a one-pixel PNG.
cover=$work/cover.png
base64 -d > "$cover" <<<'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=='
"$cli" tag --cover "$cover" "$mp3" >/dev/null || fail "tag --cover"
json=$("$cli" show --json "$mp3") || fail "show --json after tag --cover"
[[ $json == *'"cover":{"mime":"image/png","width":1,"height":1'* ]] || fail "show --json shows no cover: $json"

# The desktop program creates settings.ini in the configuration folder at
# start; it takes no arguments and is ended here once the file is there.
QT_QPA_PLATFORM=offscreen "$prefix/bin/lorvane" >"$work/gui.log" 2>&1 &
gui_pid=$!
for _ in $(seq 600); do
  [ -f "$XDG_CONFIG_HOME/lorvane/settings.ini" ] && break
  kill -0 "$gui_pid" 2>/dev/null || { cat "$work/gui.log" >&2; fail "lorvane ended at start"; }
  sleep 0.1
done
[ -f "$XDG_CONFIG_HOME/lorvane/settings.ini" ] || fail "lorvane wrote no settings.ini to $XDG_CONFIG_HOME/lorvane"
kill "$gui_pid"
wait "$gui_pid" 2>/dev/null || true
gui_pid=""

tree_after=$(cd "$prefix" && find . | sort)
if [ "$tree_before" != "$tree_after" ]; then
  diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
  fail "the programs wrote into the installation"
fi
echo "installed programs work and keep their files in $XDG_CONFIG_HOME/lorvane:"
ls -A "$XDG_CONFIG_HOME/lorvane"
