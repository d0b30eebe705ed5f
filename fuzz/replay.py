#!/usr/bin/env python3
"""Runs a fuzzed checker once on every file of its corpus folders and fails
when a run was killed by a signal (the oracle and the sanitizers abort), wrote
to standard error, or did not end in time.

  replay.py PROGRAM WORK_FOLDER CORPUS_FOLDER..."""

import os
import subprocess
import sys
import time


def main():
    program, work = sys.argv[1], sys.argv[2]
    failures = 0
    count = 0
    slowest = 0.0
    for folder in sys.argv[3:]:
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            path = os.path.join(folder, name)
            if not os.path.isfile(path):
                continue
            count += 1
            start = time.monotonic()
            try:
                done = subprocess.run([program, path, work], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE, timeout=20)
            except subprocess.TimeoutExpired:
                failures += 1
                print(f"FAIL {path}: no end within 20 s")
                continue
            slowest = max(slowest, time.monotonic() - start)
            if done.returncode < 0 or done.stderr:
                failures += 1
                print(f"FAIL {path}: exit {done.returncode}\n{done.stderr.decode('latin-1')[:2000]}")
    print(f"{os.path.basename(program)}: {count} inputs replayed, {failures} failed, slowest {slowest:.2f} s")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
