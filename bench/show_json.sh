#!/usr/bin/env bash
# bench/show_json.sh [N] [COVER_KB]: `lorvane-cli show --json` over N (default
# 10,000) files whose tags hold a front cover of COVER_KB (default 32), warm
# cache. With CLI_BEFORE=/path/to/an/older/lorvane-cli, that build runs the
# same corpus too, interleaved with this one, and the ratio is printed: the
# cover facts come from tag bytes read anyway, so the two stay within 5%.
#   CLI_BEFORE=/tmp/old/build/lorvane-cli bash bench/show_json.sh 10000 32
source "$(dirname "$0")/common.sh"
n=${1:-10000}
cover_kb=${2:-32}
root=$(corpus "$n" 8 "$cover_kb")
find "$root" -type f -print0 | xargs -0 cat > /dev/null  # warm the page cache
echo "show --json, $n files with a ${cover_kb} KB cover each"
if [ -n "${CLI_BEFORE:-}" ]; then
  for round in 1 2 3; do
    before=$(python3 bench/timeit.py 5 "$CLI_BEFORE" show --json "$root")
    after=$(python3 bench/timeit.py 5 "$CLI" show --json "$root")
    echo "  round $round before: $before"
    echo "  round $round after:  $after"
    echo "  round $round ratio:  $(ratio "$after" "$before")"
  done
else
  echo "  lorvane-cli:  $(python3 bench/timeit.py 5 "$CLI" show --json "$root")"
fi
