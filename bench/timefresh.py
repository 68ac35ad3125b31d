#!/usr/bin/env python3
"""timefresh.py RUNS SOURCE WORK COMMAND...: for each run, replaces WORK with a
fresh copy of SOURCE (not timed) and any folder named by $FRESH_EXTRA is
removed, then times COMMAND (output discarded). Prints the median, min and max
wall time in seconds and the peak resident memory (MB) over the runs."""
import os
import resource
import shutil
import statistics
import subprocess
import sys
import time

runs, source, work, command = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4:]
extra = [p for p in os.environ.get("FRESH_EXTRA", "").split(":") if p]
times = []
for _ in range(runs):
    for folder in [work] + extra:
        shutil.rmtree(folder, ignore_errors=True)
    subprocess.run(["cp", "-a", source, work], check=True)
    subprocess.run(["sync"], check=False)
    start = time.perf_counter()
    result = subprocess.run(command, stdout=subprocess.DEVNULL, check=False)
    times.append(time.perf_counter() - start)
    if result.returncode != 0:
        print("warning: exit status %d" % result.returncode, file=sys.stderr)
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print("median %.3f s  min %.3f  max %.3f  peak RSS %.1f MB" % (
    statistics.median(times), min(times), max(times), peak_mb))
