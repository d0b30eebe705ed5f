#!/usr/bin/env python3
"""Counts with callgrind what the release build of speedtest really does in
its workload, whose results nothing reads: exactly 1,000,000 draws, and at
least 4 instructions for each of the 50,500,000 additions (each loads a sum
and a draw, stores the sum back and steps its counter). A compiler that
dropped or folded the additions would come in far below that.

Usage: workload_cost.py PROGRAM
Exit code 77 (skipped) without valgrind or in a sanitized build.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

DRAWS = 10000 * 100
ADDITIONS = 10000 * (100 * 101 // 2)
SKIP = 77


def costs(path):
    """Self instruction counts per function, and the call counts of each
    called function, from a callgrind output file."""
    names = {}  # compressed "(id)" -> name, separately for fn and cfn
    self_cost = {}
    calls = {}
    current = None
    callee = None
    pending_call = False

    def name_of(kind, text):
        m = re.match(r"\((\d+)\)(?: (.*))?", text)
        if not m:
            return text
        key = (kind, m.group(1))
        if m.group(2) is not None:
            names[key] = m.group(2)
        return names.get(key, text)

    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("fn="):
                # fn and cfn share one name space in callgrind's compression.
                current = name_of("fn", line[3:])
            elif line.startswith("cfn="):
                callee = name_of("fn", line[4:])
            elif line.startswith("calls="):
                calls[callee] = calls.get(callee, 0) + int(line[6:].split()[0])
                pending_call = True
            elif line and (line[0].isdigit() or line[0] in "+-*"):
                parts = line.split()
                if pending_call:
                    pending_call = False  # inclusive cost of the call, not self
                elif current is not None and len(parts) >= 2:
                    self_cost[current] = self_cost.get(current, 0) + int(parts[1])
    return self_cost, calls


def main():
    program = sys.argv[1]
    if os.environ.get("CHECKKIT_SANITIZERS") or shutil.which("valgrind") is None:
        print("skipped: needs valgrind and a build without sanitizers")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        done = subprocess.run(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", program],
            stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=600)
        if done.returncode != 0:
            print(f"FAIL: exit code {done.returncode}: {done.stderr[-500:]!r}")
            return 1
        self_cost, calls = costs(out)
    workload = [n for n in self_cost if n.startswith("run_workload")]
    draws = sum(c for n, c in calls.items() if n.startswith("random_below"))
    if len(workload) != 1:
        print(f"FAIL: no single run_workload in the profile: {workload}")
        return 1
    instructions = self_cost[workload[0]]
    print(f"run_workload: {instructions} instructions of its own, {draws} calls of random_below")
    problems = []
    if draws != DRAWS:
        problems.append(f"{draws} draws, expected {DRAWS}")
    if instructions < 4 * ADDITIONS:
        problems.append(f"{instructions} instructions cannot hold {ADDITIONS} additions")
    for p in problems:
        print(f"FAIL: {p}")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
