#!/usr/bin/env bash
# bench/write.sh [N] [RUNS]: in-place title writes (the tag fits its padding)
# and growing comment writes (a 2000-character comment) on N (default 10,000)
# files, lorvane-cli tag against the floor writer, warm page cache. The
# in-place programs take turns on one copy (2 x RUNS + 1 rounds, see
# interleave.py); each growing run gets a fresh copy of the corpus. A growing
# write flushes the new file's data before its rename, so the floor is given
# both without and with that flush, and also the least an in-place growth
# costs: a block inserted at the start by the file system, with nothing
# flushed, and with the old tags logged and flushed first (see floor_write.c).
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
# The same title written again and again changes nothing after the first
# round: the programs take turns on one copy, round by round, so that a
# machine that slows down slows them alike.
rm -rf "$work"
cp -a "$source_tree" "$work"
commands=(build/bench/floor_write inplace "$work" ---
          "$CLI" tag --settings "$SETTINGS" --title "New title" "$work")
[ -z "${TAGLIB_WRITE:-}" ] || commands+=(--- "$TAGLIB_WRITE" title "$work")
walls=$(python3 bench/interleave.py "$((runs * 2 + 1))" "${commands[@]}" | awk '{ print $2 }')
floor_wall=$(sed -n 1p <<< "$walls")
echo "in-place, $n files (interleaved, medians of $((runs * 2 + 1)) rounds)"
echo "  floor:        $floor_wall s"
echo "  lorvane-cli:  $(sed -n 2p <<< "$walls") s, ratio $(python3 -c "print('%.2f' % ($(sed -n 2p <<< "$walls") / $floor_wall))")"
[ -z "${TAGLIB_WRITE:-}" ] || \
  echo "  TagLib:       $(sed -n 3p <<< "$walls") s, ratio $(python3 -c "print('%.2f' % ($(sed -n 3p <<< "$walls") / $floor_wall))")"
fi
[ "${ONLY:-growing}" = growing ] || { rm -rf "$work"; exit 0; }

floor=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow "$work")
floor_sync=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow-sync "$work")
floor_insert=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow-insert "$work")
floor_logged=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write grow-insert-logged "$work")
cli=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work")
echo "growing, $n files"
echo "  floor:             $floor"
echo "  floor + fdatasync: $floor_sync"
echo "  block inserted:    $floor_insert"
echo "  ... and logged:    $floor_logged"
echo "  lorvane-cli:       $cli"
echo "  ratio:             $(ratio "$cli" "$floor") (to the flushing floor: $(ratio "$cli" "$floor_sync"))"
taglib comment
rm -rf "$work"
