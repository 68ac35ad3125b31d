#!/usr/bin/env bash
# bench/load.sh [N]: loads N (default 10,000) files of a generated Artist/Album
# tree with `lorvane-cli show --json` and with the syscall floor, warm cache.
#   bash bench/load.sh 10000
set -euo pipefail
cd "$(dirname "$0")/.."
n=${1:-10000}
root=${BENCH_ROOT:-/tmp/lorvane-bench}/load-$n
if [ ! -d "$root" ]; then
  /usr/bin/python3 bench/make_corpus.py "$root" "$n"
fi
tools/build.sh >/dev/null
mkdir -p build/bench
gcc -O2 -Wall -o build/bench/floor_read bench/floor_read.c
find "$root" -type f -print0 | xargs -0 cat > /dev/null  # warm the page cache
echo "floor:        $(python3 bench/timeit.py 5 build/bench/floor_read "$root")"
echo "lorvane-cli:  $(python3 bench/timeit.py 5 build/lorvane-cli show --json "$root")"
