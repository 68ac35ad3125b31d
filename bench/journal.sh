#!/usr/bin/env bash
# bench/journal.sh [N] [RUNS]: what the undo journal costs. On N (default
# 10,000) files, each run on a fresh copy of the corpus: in-place title writes,
# growing comment writes and a rename run into an Artist/Album tree, each with
# the journal on and off (journal_enabled=0 in the program folder's
# settings.ini); the ratio on/off for each. Then the bytes the journal of one
# growing tag run takes against the bytes of the tags it replaced.
# ONLY=inplace, growing, rename or size runs one part.
#   bash bench/journal.sh 10000 3
#   ONLY=growing bash bench/journal.sh 10000 5
source "$(dirname "$0")/common.sh"
n=${1:-10000}
runs=${2:-3}
source_tree=$(corpus "$n")
work=$BENCH_ROOT/journal-work
sorted=$BENCH_ROOT/journal-sorted
export XDG_STATE_HOME=$BENCH_ROOT/state
journal=$XDG_STATE_HOME/lorvane/journal
program_settings=$XDG_CONFIG_HOME/lorvane/settings.ini
mkdir -p "$XDG_CONFIG_HOME/lorvane"

journal_on()  { rm -f "$program_settings"; }
journal_off() { printf '[JOURNAL]\r\njournal_enabled=0\r\n' > "$program_settings"; }

# measure NAME COMMAND...: the median with the journal off and on, and the ratio.
measure() {
  local name=$1 off on
  shift
  journal_off
  off=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$@")
  journal_on
  rm -rf "$journal"
  on=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$@")
  echo "$name, $n files"
  echo "  journal off:  $off"
  echo "  journal on:   $on"
  echo "  ratio:        $(ratio "$on" "$off")"
}

wanted() { [ -z "${ONLY:-}" ] || [ "$ONLY" = "$1" ]; }

wanted inplace && measure "in-place" "$CLI" tag --settings "$SETTINGS" --title "New title" "$work"
wanted growing && measure "growing" "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work"
if wanted rename; then
  export FRESH_EXTRA=$sorted
  measure "rename" "$CLI" rename --settings "$SETTINGS" --pattern '%ar/%al/%tn - %ti' --move-to "$sorted" "$work"
  unset FRESH_EXTRA
fi
wanted size || { rm -rf "$work" "$sorted"; exit 0; }

# One growing run on a fresh copy: its journal against the tags it replaced
# (each file's ID3v2 region and its ID3v1 tag, as the corpus has them).
journal_on
rm -rf "$journal" "$work" "$sorted"
cp -a "$source_tree" "$work"
"$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work" > /dev/null
/usr/bin/python3 - "$source_tree" "$journal" <<'PY'
import os, sys
source, journal = sys.argv[1], sys.argv[2]
tags = 0
for folder, _, names in os.walk(source):
    for name in names:
        if not name.endswith(".mp3"):
            continue
        with open(os.path.join(folder, name), "rb") as f:
            head = f.read(10)
            if head[:3] == b"ID3":
                s = head[6:10]
                tags += 10 + ((s[0] << 21) | (s[1] << 14) | (s[2] << 7) | s[3])
            f.seek(-128, 2)
            if f.read(3) == b"TAG":
                tags += 128
runs = sorted((int(d) for d in os.listdir(journal) if d.isdigit()), reverse=True)
run = os.path.join(journal, str(runs[0]))
size = sum(os.path.getsize(os.path.join(run, f)) for f in os.listdir(run))
print("journal of one growing run: %d bytes for %d bytes of tags replaced (ratio %.2f)" % (size, tags, size / tags))
PY
rm -rf "$work" "$sorted"
