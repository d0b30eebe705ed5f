#!/usr/bin/env python3
"""pathcheck on an answer padded with 100 MB of blanks, from a disk file,
through a pipe (standard input, fed by cat) and through a FIFO: the wall
time and the peak resident memory of the checker in each way, and whether
every run gave its verdict.

Usage: bench/padded_answer.py BUILD-FOLDER [RUNS] [MEGABYTES]
Needs GNU time (/usr/bin/time) for the memory figure.
"""

import os
import statistics
import subprocess
import sys
import tempfile
import threading
import time


def timed(args, stdin=None, cwd=None):
    """Runs `args` and returns (output, exit code, seconds, peak KiB). The
    peak comes from GNU time, whose own small image is all that the child
    holds before its exec (a child of this interpreter would count the
    interpreter's pages)."""
    report = os.path.join(cwd, "peak")
    start = time.perf_counter()
    child = subprocess.Popen(["/usr/bin/time", "-o", report, "-f", "%M"] + args, stdin=stdin,
                             stdout=subprocess.PIPE, cwd=cwd)
    out = child.stdout.read()
    code = child.wait()
    seconds = time.perf_counter() - start
    with open(report) as f:
        peak = int(f.read().split()[-1])
    return out, code, seconds, peak


def main():
    build = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    megabytes = int(sys.argv[3]) if len(sys.argv) > 3 else 100
    pathcheck = os.path.abspath(os.path.join(build, "bin", "pathcheck"))
    work = tempfile.mkdtemp(prefix="padded-")
    with open(os.path.join(work, "in"), "wb") as f:
        f.write(b"3\r\n0 0\r\n5 0\r\n0 5\r\n")
    paddings = {
        "blank lines at the end": (b"1 2 3", b"\r\n", b""),
        "spaces between two numbers": (b"1 2", b" ", b"3\r\n"),
        "trailing spaces and line ends at the end": (b"1 2 3", b"   \r\n", b""),
    }
    print(f"| answer ({megabytes} MB of padding) | way | median (s) | min (s) | peak memory (KiB) |")
    print("|---|---|---:|---:|---:|")
    for title, (head, unit, tail) in paddings.items():
        answer = os.path.join(work, "ans")
        with open(answer, "wb") as f:
            f.write(head)
            block = unit * ((1 << 20) // len(unit))
            written = 0
            while written < megabytes << 20:
                f.write(block)
                written += len(block)
            f.write(tail)

        def disk():
            return timed([pathcheck, "in", "ans"], cwd=work)

        def pipe():
            feeder = subprocess.Popen(["cat", answer], stdout=subprocess.PIPE)
            result = timed([pathcheck, "in", ""], stdin=feeder.stdout, cwd=work)
            feeder.stdout.close()
            feeder.wait()
            return result

        def fifo():
            path = os.path.join(work, "fifo")
            if not os.path.exists(path):
                os.mkfifo(path)
            feeder = threading.Thread(target=lambda: subprocess.run(f"cat '{answer}' > '{path}'", shell=True))
            feeder.start()
            result = timed([pathcheck, "in", "fifo"], cwd=work)
            feeder.join()
            return result

        def transfer():
            # The pipe alone: the same bytes through cat into a reader that
            # only counts them, the floor for any program behind a pipe.
            feeder = subprocess.Popen(["cat", answer], stdout=subprocess.PIPE)
            result = timed(["wc", "-c"], stdin=feeder.stdout, cwd=work)
            feeder.stdout.close()
            feeder.wait()
            return b"Korras\r\n", 0, result[2], result[3]

        ways = (("disk file", disk), ("pipe", pipe), ("FIFO", fifo), ("the pipe alone (cat | wc -c)", transfer))
        for way, once in ways:
            times, peak = [], 0
            for _ in range(runs):
                out, code, seconds, kib = once()
                if (out, code) != (b"Korras\r\n", 0):
                    raise SystemExit(f"{title}, {way}: unexpected verdict {out!r}, exit {code}")
                times.append(seconds)
                peak = max(peak, kib)
            print(f"| {title} | {way} | {statistics.median(times):.3f} | {min(times):.3f} | {peak} |")
    subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    main()
