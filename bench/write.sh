#!/usr/bin/env bash
# bench/write.sh [N] [RUNS]: in-place title writes (the tag fits its padding)
# and growing comment writes (a 2000-character comment) on N (default 10,000)
# files, each run on a fresh copy of the corpus, lorvane-cli tag against the
# floor writer. Warm page cache. A growing write flushes the new file's data
# before its rename, so the floor is given both without and with that flush.
# TAGLIB_WRITE=path adds a TagLib writer (taglib_write of the peer harness,
# "title|comment PATH...") to both; ONLY=inplace or ONLY=growing runs one half.
#   bash bench/write.sh 10000 3
#   TAGLIB_WRITE=/tmp/peers/taglib_write ONLY=growing bash bench/write.sh 10000 5
source "$(dirname "$0")/common.sh"
n=${1:-10000}
runs=${2:-3}
source_tree=$(corpus "$n")
work=$BENCH_ROOT/write-work

taglib() {  # taglib MODE: the TagLib line, when a TagLib writer was given
  [ -n "${TAGLIB_WRITE:-}" ] || return 0
  local t
  t=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$TAGLIB_WRITE" "$1" "$work")
  echo "  TagLib:            $t (ratio to the floor $(ratio "$t" "$floor"))"
}

if [ "${ONLY:-inplace}" = inplace ]; then
floor=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write inplace "$work")
cli=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$CLI" tag --settings "$SETTINGS" --title "New title" "$work")
echo "in-place, $n files"
echo "  floor:        $floor"
echo "  lorvane-cli:  $cli"
echo "  ratio:        $(ratio "$cli" "$floor")"
taglib title
fi
[ "${ONLY:-growing}" = growing ] || { rm -rf "$work"; exit 0; }

floor=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow "$work")
floor_sync=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow-sync "$work")
cli=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work")
echo "growing, $n files"
echo "  floor:             $floor"
echo "  floor + fdatasync: $floor_sync"
echo "  lorvane-cli:       $cli"
echo "  ratio:             $(ratio "$cli" "$floor") (to the flushing floor: $(ratio "$cli" "$floor_sync"))"
taglib comment
rm -rf "$work"
