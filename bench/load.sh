#!/usr/bin/env bash
# bench/load.sh [N]: loads N (default 10,000) files of a generated Artist/Album
# tree with `lorvane-cli show --json` and with the syscall floor, warm cache.
#   bash bench/load.sh 10000
source "$(dirname "$0")/common.sh"
n=${1:-10000}
root=$(corpus "$n")
find "$root" -type f -print0 | xargs -0 cat > /dev/null  # warm the page cache
floor=$(python3 bench/timeit.py 5 build/bench/floor_read "$root")
cli=$(python3 bench/timeit.py 5 "$CLI" show --json "$root")
echo "load, $n files"
echo "  floor:        $floor"
echo "  lorvane-cli:  $cli"
echo "  ratio:        $(ratio "$cli" "$floor")"
