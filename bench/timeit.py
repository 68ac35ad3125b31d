#!/usr/bin/env python3
"""timeit.py RUNS COMMAND...: runs COMMAND once to warm up, then RUNS times with
its output discarded; prints the median, min and max wall time in seconds and the
peak resident memory (MB) of the last run."""
import resource
import statistics
import subprocess
import sys
import time

runs, command = int(sys.argv[1]), sys.argv[2:]
subprocess.run(command, stdout=subprocess.DEVNULL, check=False)
times = []
for _ in range(runs):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, check=False)
    times.append(time.perf_counter() - start)
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
print("median %.3f s  min %.3f  max %.3f  peak RSS %.1f MB" % (
    statistics.median(times), min(times), max(times), peak_mb))
