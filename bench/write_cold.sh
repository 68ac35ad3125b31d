#!/usr/bin/env bash
# bench/write_cold.sh [N] [ROUNDS]: in-place title writes on N (default
# 10,000) files with `lorvane-cli tag` and with the serial floor writer, each
# from a cold page cache (written back and dropped before every run; needs
# root), ROUNDS rounds in turn on one copy of the corpus.
#   sudo bash bench/write_cold.sh 10000 5
source "$(dirname "$0")/common.sh"
n=${1:-10000}
rounds=${2:-5}
source_tree=$(corpus "$n")
work=$BENCH_ROOT/write-cold-work
rm -rf "$work"
cp -a "$source_tree" "$work"
floor=() cli=()
for _ in $(seq "$rounds"); do
  floor+=("$(cold_run build/bench/floor_write inplace "$work")")
  cli+=("$(cold_run "$CLI" tag --settings "$SETTINGS" --title "New title" "$work")")
done
f=$(median "${floor[@]}")
c=$(median "${cli[@]}")
echo "in-place write, $n files, cold cache, medians of $rounds"
echo "  floor (serial): $f s  (${floor[*]})"
echo "  lorvane-cli:    $c s  (${cli[*]})"
echo "  ratio:          $(ratio "median $c" "median $f")"
rm -rf "$work"
