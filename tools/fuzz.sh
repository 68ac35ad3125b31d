#!/usr/bin/env bash
# Builds the fuzz targets (clang 14, libFuzzer, ASan+UBSan) and runs each for
# FUZZ_SECONDS (default 600) on a copy of its seed corpus. Any crash, sanitizer
# report, leak or timeout fails the run; the reproducer is left in build-fuzz/findings.
#   FUZZ_SECONDS=15 tools/fuzz.sh            all targets, 15 s each
#   tools/fuzz.sh fuzz_ini                   one target
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/compiler-cache.sh
seconds=${FUZZ_SECONDS:-600}
[ -f build-fuzz/build.ninja ] || cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DLORVANE_FUZZ=ON >/dev/null
cmake --build build-fuzz
mkdir -p build-fuzz/findings
export QT_QPA_PLATFORM=offscreen
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/fuzz_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
for target in "${targets[@]}"; do
  name=${target#fuzz_}
  work=$(mktemp -d)
  [ -d "fuzz/corpus/$name" ] && cp -r "fuzz/corpus/$name/." "$work/"
  echo "== $target: ${seconds}s" >&2
  if ! "build-fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="build-fuzz/findings/$target-" -print_final_stats=1 "$work" 2> "build-fuzz/$target.log"; then
    tail -n 60 "build-fuzz/$target.log" >&2
    echo "FAILED: $target (reproducer in build-fuzz/findings/)" >&2
    rm -rf "$work"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" >&2 || true
  rm -rf "$work"
done
