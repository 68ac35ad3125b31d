#!/usr/bin/env bash
# bench/window.sh [N] [ROUNDS]: the window against the command line on the
# same work, N files (default 20,000) of the generated corpus, warm cache,
# medians of ROUNDS (default 5) rounds, the two taking turns:
#   load: the window's "Open Folder" (lorvane-window-bench, offscreen) against
#         `lorvane-cli show --json`;
#   tag run: a title written in place into every file from the tag panel's Go
#         against `lorvane-cli tag --title`, each by the run's own clock (the
#         "Time elapsed" of its record), and the window's whole Go click.
#   bash bench/window.sh 20000 7
source "$(dirname "$0")/common.sh"
cmake --build build --target lorvane-window-bench >/dev/null
n=${1:-20000}
rounds=${2:-5}
root=$(corpus "$n")
work=$BENCH_ROOT/window-work-$n
rm -rf "$work"
cp -r "$root" "$work"
find "$work" -type f -print0 | xargs -0 cat > /dev/null
BENCH=$PWD/build/lorvane-window-bench

# elapsed "Time elapsed: M:SS.mmm": seconds.
elapsed() {
  python3 -c 'import sys; m, s = sys.argv[1].split()[-1].split(":"); print("%.3f" % (int(m) * 60 + float(s)))' "$1"
}
median() { python3 -c 'import statistics, sys; print("%.3f" % statistics.median(map(float, sys.argv[1:])))' "$@"; }

win_load=(); cli_load=(); win_run=(); cli_run=(); win_go=()
for i in $(seq "$rounds"); do
  out=$(QT_QPA_PLATFORM=offscreen "$BENCH" "$work" --tag-title "Window title $i" 2>/dev/null)
  win_load+=("$(awk '$1 == "load" { print $2 }' <<< "$out")")
  win_go+=("$(awk '$1 == "tag" && $2 == "run" { print $3 }' <<< "$out")")
  win_run+=("$(elapsed "$(grep '^run record' <<< "$out")")")
  start=$(date +%s.%N)
  "$CLI" show --json "$work" > /dev/null
  cli_load+=("$(python3 -c "import sys; print('%.3f' % ($(date +%s.%N) - $start))")")
  line=$("$CLI" tag --settings "$SETTINGS" --title "Command title $i" "$work" | tail -1)
  cli_run+=("$(elapsed "$line")")
done
wl=$(median "${win_load[@]}"); cl=$(median "${cli_load[@]}")
wr=$(median "${win_run[@]}"); cr=$(median "${cli_run[@]}"); wg=$(median "${win_go[@]}")
echo "window against command line, $n files (medians of $rounds)"
echo "  load:     window $wl s, show --json $cl s, ratio $(python3 -c "print('%.2f' % ($wl / $cl))")"
echo "  tag run:  window $wr s ($(python3 -c "print('%.0f' % ($n / $wr))") files/s), lorvane-cli tag $cr s" \
     "($(python3 -c "print('%.0f' % ($n / $cr))") files/s), ratio $(python3 -c "print('%.2f' % ($wr / $cr))")"
echo "  window Go click, run and panel refresh: $wg s"
rm -rf "$work"
