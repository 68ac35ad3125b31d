#!/usr/bin/env python3
"""interleave.py RUNS COMMAND [--- COMMAND...]: runs the commands in turn, RUNS
rounds (after one warm-up round), output discarded, so that a machine shared
with other work slows them alike. Prints per command the median wall, user and
system time in seconds.
    python3 bench/interleave.py 21 build/bench/floor_read DIR --- build/lorvane-cli show --json DIR
"""
import os
import statistics
import subprocess
import sys
import time

runs = int(sys.argv[1])
commands, current = [], []
for word in sys.argv[2:]:
    if word == "---":
        commands.append(current)
        current = []
    else:
        current.append(word)
commands.append(current)


def run(command):
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(child.pid, 0)
    return time.perf_counter() - start, usage.ru_utime, usage.ru_stime


for command in commands:
    run(command)
samples = [[] for _ in commands]
for _ in range(runs):
    for index, command in enumerate(commands):
        samples[index].append(run(command))
for command, taken in zip(commands, samples):
    wall, user, system = (statistics.median(column) for column in zip(*taken))
    print("wall %.4f  user %.4f  sys %.4f  %s" % (wall, user, system, " ".join(command)))
