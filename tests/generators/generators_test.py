#!/usr/bin/env python3
"""Runs the test generators over their families and checks each file.

For every command of the table: two runs give the same bytes; the lines end
in LF alone; the task's validator takes the file; where the family promises
an answer or none, the validator takes the one-line model answer of that
outcome and refuses the other. Commands from the table of hashes give
exactly the bytes whose SHA-256 the table holds, on every platform and with
every compiler; a few wrong command lines are refused with exit code 1.

    generators_test.py --bin-dir BIN [--exe-suffix .exe] [--wrapper CMD...]
    generators_test.py --bin-dir BIN --print-hashes   the table's lines, as
        this build makes them (the table was written so, by the Linux build)
"""
import argparse
import concurrent.futures
import hashlib
import os
import shlex
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
VALIDATOR = {"pathgen": "pathvalid", "examgen": "examvalid", "cellgen": "cellvalid"}
ANSWER, NONE = "answer", "none"
# A one-line model answer of each outcome: the validator reads its first
# line only, and "EI SAA" there names the outcome with no answer.
MODEL_LINE = {ANSWER: b"1\n", NONE: b"EI SAA\n"}
OTHER = {ANSWER: NONE, NONE: ANSWER}


def cases():
    """(generator, arguments, promise) for every command checked."""
    table = []
    for family in ["random", "collinear", "nearly", "vertical", "clustered", "convex"]:
        for seed in ["1", "2"]:
            for n in ["3", "4", "5", "1000"]:
                table.append(("pathgen", [family, seed, n], None))
    table += [("pathgen", ["random", "3", "3", "1"], None), ("pathgen", ["random", "4", "1000", "23"], None)]
    for family in ["largest", "smallest"]:
        for seed in ["0", "1"]:
            table.append(("pathgen", [family, seed], None))

    exam_promise = {"tight": ANSWER, "none": NONE, "noday": NONE, "random": None}
    for family, promise in exam_promise.items():
        for seed in ["1", "2", "3"]:
            for n in ["1", "2", "10"]:
                table.append(("examgen", [family, seed, n], promise))
    for seed in ["0", "1"]:
        table += [("examgen", ["largest", seed], ANSWER), ("examgen", ["smallest", seed], ANSWER)]

    cell_promise = {"ordered": ANSWER, "changed": NONE, "random": None}
    for family, promise in cell_promise.items():
        for seed in ["1", "2"]:
            for m, n in [("1", "1"), ("1", "100"), ("100", "1"), ("7", "9"), ("100", "100")]:
                table.append(("cellgen", [family, seed, m, n], promise))
    for seed in ["1", "2"]:
        for m, n in [("2", "2"), ("2", "100"), ("5", "3"), ("100", "100")]:
            table.append(("cellgen", ["cycle", seed, m, n], NONE))
        table += [("cellgen", ["largest", seed], ANSWER), ("cellgen", ["smallest", seed], ANSWER)]
    return table


REFUSED = [
    ("pathgen", ["circle", "1"]),
    ("pathgen", ["random"]),
    ("pathgen", ["random", "01"]),
    ("pathgen", ["random", "-1"]),
    ("pathgen", ["random", "1", "2"]),
    ("pathgen", ["random", "1", "1001"]),
    ("pathgen", ["random", "1", "1000", "10"]),
    ("pathgen", ["convex", "1", "10", "10"]),
    ("pathgen", ["largest", "1", "1000"]),
    ("examgen", ["tight", "1", "0"]),
    ("examgen", ["tight", "1", "11"]),
    ("examgen", ["smallest", "1", "1"]),
    ("examgen", ["tight", "1000000000000000000"]),
    ("cellgen", ["ordered", "1", "5"]),
    ("cellgen", ["ordered", "1", "101", "5"]),
    ("cellgen", ["cycle", "1", "1", "5"]),
    ("cellgen", ["largest", "1", "100", "100"]),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--exe-suffix", default="")
    parser.add_argument("--platform", default="")
    parser.add_argument("--wrapper", nargs="*", default=[])
    parser.add_argument("--print-hashes", action="store_true")
    options = parser.parse_args()
    wrapper = [part for word in options.wrapper for part in shlex.split(word)]

    def command(program, arguments):
        return wrapper + [os.path.join(options.bin_dir, program + options.exe_suffix)] + arguments

    def generate(program, arguments):
        done = subprocess.run(command(program, arguments), capture_output=True, timeout=120)
        return done.returncode, done.stdout

    hash_lines = [line.split() for line in open(os.path.join(HERE, "hashes.txt")) if line.strip()
                  and not line.startswith("#")]
    if options.print_hashes:
        for _, program, *arguments in hash_lines:
            code, data = generate(program, arguments)
            assert code == 0, (program, arguments)
            print(hashlib.sha256(data).hexdigest(), program, *arguments)
        return 0

    work = tempfile.mkdtemp(prefix="generators_test_")

    def check_case(index, program, arguments, promise):
        name = " ".join([program] + arguments)
        faults = []
        first, second = generate(program, arguments), generate(program, arguments)
        if first[0] != 0:
            return [f"{name}: exit code {first[0]}"]
        data = first[1]
        if second != first:
            faults.append(f"{name}: a second run gave other bytes")
        if b"\r" in data or not data.endswith(b"\n"):
            faults.append(f"{name}: a line does not end in LF alone")
        path = os.path.join(work, f"{index}.in")
        with open(path, "wb") as f:
            f.write(data)
        validator = VALIDATOR[program]
        checked = subprocess.run(command(validator, [path]), capture_output=True, timeout=120)
        if checked.returncode != 0:
            faults.append(f"{name}: {validator} refuses it: {checked.stdout!r}")
        if promise is not None:
            for outcome, expected in [(promise, 0), (OTHER[promise], 1)]:
                model = os.path.join(work, f"{index}.{outcome}")
                with open(model, "wb") as f:
                    f.write(MODEL_LINE[outcome])
                judged = subprocess.run(command(validator, [path, model]), capture_output=True, timeout=120)
                if judged.returncode != expected:
                    faults.append(f"{name}: the model answer {MODEL_LINE[outcome]!r} gave exit code "
                                  f"{judged.returncode}, not {expected}: {judged.stdout!r}")
        return faults

    def check_hash(program, arguments, expected):
        code, data = generate(program, arguments)
        got = hashlib.sha256(data).hexdigest()
        if code != 0 or got != expected:
            return [f"{program} {' '.join(arguments)}: exit code {code}, SHA-256 {got}, expected {expected}"]
        return []

    def check_refused(program, arguments):
        code, data = generate(program, arguments)
        if code != 1 or not data.startswith(b"Kasutamine: "):
            return [f"{program} {' '.join(arguments)}: exit code {code} and {data[:80]!r}, not the usage line"]
        return []

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for index, (program, arguments, promise) in enumerate(cases()):
            jobs.append(pool.submit(check_case, index, program, arguments, promise))
        for expected, program, *arguments in hash_lines:
            jobs.append(pool.submit(check_hash, program, arguments, expected))
        for program, arguments in REFUSED:
            jobs.append(pool.submit(check_refused, program, arguments))
        faults = [fault for job in jobs for fault in job.result()]
    for fault in faults:
        print(fault)
    print(f"{len(jobs)} checks, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
