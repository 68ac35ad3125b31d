#!/usr/bin/env bash
# bench/scale.sh [N...]: loading at scale (default 10000 100000 1000000 files of
# about 1.6 KB each, warm cache). For each N: `lorvane-cli show --json` load time
# and peak memory, the floor program's time, the bytes each file costs beyond
# its path and tag texts, and the window's figures (rows loaded through its own
# loader, select all, sort by title) from lorvane-window-bench, offscreen.
#   bash bench/scale.sh 10000 100000
# The corpora stay under $BENCH_ROOT for the next run (1,000,000 files: ~4 GB).
source "$(dirname "$0")/common.sh"
cmake --build build --target lorvane-window-bench >/dev/null
[ $# -gt 0 ] || set -- 10000 100000 1000000

# peak_kb COMMAND...: the peak resident memory in KB of one run.
peak_kb() {
  /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1
}

# seconds COMMAND...: the wall time of one run.
seconds() {
  python3 -c 'import subprocess, sys, time
t = time.perf_counter(); subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=False)
print("%.2f" % (time.perf_counter() - t))' "$@"
}

# text_bytes TSV: the average bytes per file of the path, then of the path and
# the tag texts, as held in memory (UTF-16, two bytes a character).
text_bytes() {
  python3 -c 'import sys
n = paths = total = 0
for line in open(sys.argv[1], encoding="latin-1"):
    fields = line.rstrip("\n").split("\t")
    paths += 2 * len(fields[0])
    total += 2 * sum(len(f) for f in fields)
    n += 1
print("%.0f %.0f" % (paths / n, total / n))' "$1"
}

empty=$BENCH_ROOT/empty-folder
mkdir -p "$empty"
base_kb=$(peak_kb "$CLI" show --json "$empty")
echo "baseline: lorvane-cli show --json of an empty folder, peak RSS $base_kb KB"
for n in "$@"; do
  root=$BENCH_ROOT/corpus-$n-1
  # The expected list is written last: without it the corpus is unfinished.
  if [ ! -f "$root.expected.tsv" ]; then
    rm -rf "$root"
    /usr/bin/python3 bench/make_corpus.py "$root" "$n" 1 >/dev/null
  fi
  find "$root" -type f -print0 | xargs -0 cat > /dev/null  # warm the page cache
  runs=3; [ "$n" -ge 1000000 ] && runs=1
  floor=$(python3 bench/timeit.py "$runs" build/bench/floor_read "$root")
  cli=$(python3 bench/timeit.py "$runs" "$CLI" show --json "$root")
  cli_kb=$(peak_kb "$CLI" show --json "$root")
  read -r path_bytes texts <<< "$(text_bytes "$root.expected.tsv")"
  echo "== $n files"
  echo "  floor:                  $floor"
  echo "  show --json:            $cli"
  echo "  ratio to the floor:     $(ratio "$cli" "$floor")"
  # show --json prints each file and drops it, keeping only its path for the
  # duplicate test: what it holds beyond the texts is beyond the path.
  per_file=$(( (cli_kb - base_kb) * 1024 / n ))
  echo "  show --json peak RSS:   $((cli_kb / 1024)) MB; per file $per_file bytes, of which the path" \
       "$path_bytes bytes and beyond it $((per_file - path_bytes)) bytes (tag texts are not kept)"
  echo "  window (lorvane-window-bench, offscreen):"
  QT_QPA_PLATFORM=offscreen build/lorvane-window-bench "$root" 2>/dev/null | sed 's/^/    /' > "$BENCH_ROOT/window-$n.txt"
  cat "$BENCH_ROOT/window-$n.txt"
  win_mb=$(awk '/peak RSS/ { for (i = 1; i <= NF; ++i) if ($i == "RSS") v = $(i + 1) } END { print v }' "$BENCH_ROOT/window-$n.txt")
  win_base=$(awk '/window shown/ { print $(NF - 1) }' "$BENCH_ROOT/window-$n.txt")
  load_mb=$(awk '$1 == "load" { for (i = 1; i <= NF; ++i) if ($i == "RSS") print $(i + 1) }' "$BENCH_ROOT/window-$n.txt")
  echo "  window peak RSS:        $win_mb MB (after the load $load_mb MB); per file loaded, beyond the shown" \
       "window $(python3 -c "print('%.0f' % (($load_mb - $win_base) * 1048576 / $n))") bytes, of which path and" \
       "tag texts $texts bytes (repeated texts are kept once)"
  win_load=$(awk '$1 == "load" { print $2 }' "$BENCH_ROOT/window-$n.txt")
  echo "  window load / show --json: $(python3 -c "print('%.2f' % ($win_load / float('${cli#median }'.split()[0])))")"
done
