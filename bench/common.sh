# Sourced by the bench scripts: builds lorvane-cli and the floor programs,
# makes (once) a corpus of N files, and keeps the runs away from the user's
# settings (an empty settings file, a private XDG_CONFIG_HOME).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
BENCH_ROOT=${BENCH_ROOT:-/tmp/lorvane-bench}
mkdir -p "$BENCH_ROOT" build/bench
[ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target lorvane-cli >/dev/null
for floor in floor_read floor_write floor_rename; do
  gcc -O2 -Wall -o "build/bench/$floor" "bench/$floor.c"
done
CLI=$PWD/build/lorvane-cli
export XDG_CONFIG_HOME=$BENCH_ROOT/config
mkdir -p "$XDG_CONFIG_HOME"
# Runs keep their undo journal (as by default), under the benchmark's root.
export XDG_STATE_HOME=$BENCH_ROOT/state
SETTINGS=$BENCH_ROOT/empty-settings.ini
: > "$SETTINGS"
# A comment of 2000 characters: too big for the corpus's padding, so the tag grows.
LONG_COMMENT=$(printf 'comment %.0s' $(seq 1 250))

# corpus N [AUDIO_KB [COVER_KB]]: the path of a generated corpus of N files
# (made once), with a front cover of COVER_KB in each tag when given.
corpus() {
  local root=$BENCH_ROOT/corpus-$1-${2:-8}
  [ "${3:-0}" = 0 ] || root=$root-cover-$3
  [ -d "$root" ] || /usr/bin/python3 bench/make_corpus.py "$root" "$1" "${2:-8}" "${3:-0}" >/dev/null
  echo "$root"
}

# ratio A B: A / B of two "median X s" lines, two decimals.
ratio() {
  /usr/bin/python3 -c 'import sys; a=float(sys.argv[1].split()[1]); b=float(sys.argv[2].split()[1]); print("%.2f" % (a / b))' "$1" "$2"
}

# cold_run COMMAND...: the wall time of COMMAND from a cold page cache
# (written back and dropped first; needs root), its output discarded.
cold_run() {
  sync
  echo 3 > /proc/sys/vm/drop_caches
  /usr/bin/python3 -c 'import subprocess, sys, time
start = time.monotonic()
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print("%.3f" % (time.monotonic() - start))' "$@"
}

# median NUMBER...: the middle one.
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
