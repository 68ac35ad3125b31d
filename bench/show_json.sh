#!/usr/bin/env bash
# bench/show_json.sh [N] [COVER_KB]: `lorvane-cli show --json` over N (default
# 10,000) files whose tags hold a front cover of COVER_KB (default 32), and over
# the same number without covers, warm cache. With CLI_BEFORE=/path/to/an/older/
# lorvane-cli, that build runs the same corpora in turn with this one (21
# rounds, so a busy machine slows both alike): the cover facts come from tag
# bytes read anyway, and the two stay within 5%.
#   CLI_BEFORE=/tmp/old/build/lorvane-cli bash bench/show_json.sh 10000 32
source "$(dirname "$0")/common.sh"
n=${1:-10000}
cover_kb=${2:-32}
for root in "$(corpus "$n" 8 "$cover_kb")" "$(corpus "$n" 8)"; do
  find "$root" -type f -print0 | xargs -0 cat > /dev/null  # warm the page cache
  echo "show --json, $(basename "$root")"
  if [ -n "${CLI_BEFORE:-}" ]; then
    python3 bench/interleave.py 21 "$CLI_BEFORE" show --json "$root" --- "$CLI" show --json "$root"
  else
    echo "  lorvane-cli:  $(python3 bench/timeit.py 5 "$CLI" show --json "$root")"
  fi
done
