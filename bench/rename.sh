#!/usr/bin/env bash
# bench/rename.sh [N] [RUNS]: renames N (default 10,000) corpus files into an
# Artist/Album tree with lorvane-cli rename --move-to, against a plain loop of
# rename calls doing the same moves (the plan comes from --dry-run); then tags
# the same files from their paths against the in-place floor writer. Each run
# starts from a fresh copy of the corpus.
#   bash bench/rename.sh 10000 3
source "$(dirname "$0")/common.sh"
n=${1:-10000}
runs=${2:-3}
source_tree=$(corpus "$n")
work=$BENCH_ROOT/rename-work
sorted=$BENCH_ROOT/rename-sorted
plan=$BENCH_ROOT/rename-plan.txt
pattern='%ar/%al/%tn - %ti'

rm -rf "$work" "$sorted"
cp -a "$source_tree" "$work"
"$CLI" rename --settings "$SETTINGS" --pattern "$pattern" --move-to "$sorted" --dry-run "$work" > "$plan"
echo "rename into an Artist/Album tree, $(wc -l < "$plan") files"
export FRESH_EXTRA=$sorted
loop=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_rename "$plan")
cli=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$CLI" rename --settings "$SETTINGS" \
      --pattern "$pattern" --move-to "$sorted" "$work")
echo "  rename loop:  $loop"
echo "  lorvane-cli:  $cli"
echo "  ratio:        $(ratio "$cli" "$loop")"
unset FRESH_EXTRA

echo "tag from the paths ($pattern), $n files"
floor=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" build/bench/floor_write inplace "$work")
cli=$(python3 bench/timefresh.py "$runs" "$source_tree" "$work" "$CLI" tag --settings "$SETTINGS" \
      --from-path "$pattern" "$work")
echo "  floor:        $floor"
echo "  lorvane-cli:  $cli"
echo "  ratio:        $(ratio "$cli" "$floor")"
rm -rf "$work" "$sorted" "$plan"
