#!/usr/bin/env bash
# bench/kill_test.sh [FILES] [KILLS] [AUDIO_KB]: starts lorvane-cli tag growing
# the tags of a folder of FILES (default 50) files of AUDIO_KB (default 2048)
# of audio, kills it with SIGKILL at KILLS (default 20) random moments,
# re-running on the same folder, and after every kill checks that each file is
# byte for byte its old version or the version one clean run gives, with its
# audio bytes intact. Prints the pass and fail counts; exit status 1 on a fail.
#   bash bench/kill_test.sh 50 20
source "$(dirname "$0")/common.sh"
files=${1:-50}
kills=${2:-20}
audio_kb=${3:-2048}
source_tree=$(corpus "$files" "$audio_kb")
work=$BENCH_ROOT/kill-work
clean=$BENCH_ROOT/kill-clean
rm -rf "$work" "$clean"
cp -a "$source_tree" "$clean"
cp -a "$source_tree" "$work"

# relative path, SHA-256 of the whole file, SHA-256 of the audio between the tags
fingerprints() {
  /usr/bin/python3 - "$1" <<'PY'
import hashlib, os, sys
root = sys.argv[1]
for folder, _, names in sorted(os.walk(root)):
    for name in sorted(names):
        if not name.lower().endswith(".mp3"):
            continue
        path = os.path.join(folder, name)
        data = open(path, "rb").read()
        start = 0
        if data[:3] == b"ID3":
            s = data[6:10]
            start = 10 + (s[0] << 21 | s[1] << 14 | s[2] << 7 | s[3])
        end = len(data) - 128 if data[-128:-125] == b"TAG" else len(data)
        print("%s\t%s\t%s" % (os.path.relpath(path, root), hashlib.sha256(data).hexdigest(),
                              hashlib.sha256(data[start:end]).hexdigest()))
PY
}

tag() { "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$1"; }

old=$(fingerprints "$work")
tag "$clean" >/dev/null
new=$(fingerprints "$clean")
# The kill window: how long a run over the old files takes with a warm cache.
rm -rf "$clean"; cp -a "$source_tree" "$clean"
start=$(date +%s%N)
tag "$clean" >/dev/null
duration_ms=$(( ($(date +%s%N) - start) / 1000000 ))
rm -rf "$clean"
echo "$files files of ${audio_kb} KB audio; one clean run takes ${duration_ms} ms"

# check: every file is its old or its new version, and its audio is the old audio
check() {
  /usr/bin/python3 - <(echo "$old") <(echo "$new") <(fingerprints "$work") <<'PY'
import sys
def load(path):
    return {line.split("\t")[0]: line.split("\t")[1:] for line in open(path).read().splitlines() if line}
old, new, now = load(sys.argv[1]), load(sys.argv[2]), load(sys.argv[3])
bad = []
for name, (whole_old, audio_old) in old.items():
    if name not in now:
        bad.append(name + ": missing")
        continue
    whole, audio = now[name]
    if whole not in (whole_old, new[name][0]):
        bad.append(name + ": neither old nor new")
    elif audio != audio_old:
        bad.append(name + ": audio changed")
for line in bad:
    print("  " + line)
state = "old %d, new %d" % (sum(now.get(n, [""])[0] == o[0] for n, o in old.items()),
                             sum(now.get(n, [""])[0] == v[0] for n, v in new.items()))
print(state)
sys.exit(1 if bad else 0)
PY
}

pass=0
fail=0
leftover_total=0
for i in $(seq 1 "$kills"); do
  delay_ms=$(( RANDOM % (duration_ms + 1) ))
  # The program itself in the background (a shell function would be a
  # subshell, and killing that would leave the program running).
  "$CLI" tag --settings "$SETTINGS" --comment "$LONG_COMMENT" "$work" >/dev/null &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if state=$(check); then
    pass=$((pass + 1)); verdict=pass
  else
    fail=$((fail + 1)); verdict=FAIL
  fi
  temps=$(find "$work" -type f ! -iname '*.mp3' | wc -l)
  leftover_total=$((leftover_total + temps))
  echo "kill $i after ${delay_ms} ms: $verdict ($(echo "$state" | tail -1), temporary files left: $temps)"
  [ "$verdict" = pass ] || echo "$state" | head -n -1
  # Once every file has its new version there is nothing left to grow: start
  # again from the old files so that the kills keep landing in growing writes.
  case "$state" in *"old 0,"*) rm -rf "$work"; cp -a "$source_tree" "$work"; echo "  (every file new: back to the old files)";; esac
done
tag "$work" >/dev/null
final=$(check || true)
temps=$(find "$work" -type f ! -iname '*.mp3' | wc -l)
echo "kills: $kills, pass: $pass, fail: $fail; temporary files left by kills: $leftover_total"
echo "after a full run over the folder: $final, temporary files left: $temps"
[ "$fail" -eq 0 ]
