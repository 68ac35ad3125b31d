#!/usr/bin/env bash
# bench/bigfile_memory.sh [MB]: peak memory of growing the tag of one big file
# (default 200 MB of audio) with lorvane-cli tag --comment <2000 characters>.
#   bash bench/bigfile_memory.sh 200
source "$(dirname "$0")/common.sh"
mb=${1:-200}
big=$BENCH_ROOT/big-$mb
[ -d "$big" ] || /usr/bin/python3 bench/make_corpus.py "$big" 1 $((mb * 1024)) >/dev/null
file=$(find "$big" -name '*.mp3' | head -1)
work=$BENCH_ROOT/big-work.mp3
cp "$file" "$work"
size=$(stat -c %s "$work")
start=$(date +%s.%N)
peak=$(/usr/bin/time -f %M "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work" 2>&1 >/dev/null | tail -1)
end=$(date +%s.%N)
grown=$(stat -c %s "$work")
echo "file: $size bytes before, $grown after the tag grew"
echo "peak RSS: $peak KB ($(python3 -c "print('%.1f' % ($peak / 1024))") MB), wall $(python3 -c "print('%.2f' % ($end - $start))") s"
rm -f "$work"
