#!/usr/bin/env bash
# bench/load_cold.sh [N] [ROUNDS]: loads N (default 10,000) files with
# `lorvane-cli show --json` and with the serial syscall floor, each from a cold
# page cache (dropped before every run; needs root), ROUNDS rounds in turn.
#   sudo bash bench/load_cold.sh 10000 5
source "$(dirname "$0")/common.sh"
n=${1:-10000}
rounds=${2:-5}
root=$(corpus "$n")
floor=() cli=()
for _ in $(seq "$rounds"); do
  floor+=("$(cold_run build/bench/floor_read "$root")")
  cli+=("$(cold_run "$CLI" show --json "$root")")
done
f=$(median "${floor[@]}")
c=$(median "${cli[@]}")
echo "load, $n files, cold cache, medians of $rounds"
echo "  floor (serial): $f s"
echo "  lorvane-cli:    $c s"
echo "  ratio:          $(ratio "median $c" "median $f")"
