#!/usr/bin/env python3
"""Ties each validator to its checker over generated jury files:

  - for every file the validator accepts, the checker ends in a verdict
    (exit 0 or 1) and never in a jury fault, whatever the answer;
  - for every file on which the checker reports a jury fault (any other
    exit), the validator refuses it.

The files are made from random tasks, near their limits and past them,
and then damaged the ways hostile files are: binary and NUL bytes, end
markers, long runs of blanks, long lines and long numbers, numbers cut to
16 bits, truncation, lost and doubled line ends. Where the validator
accepts, the answer that it found possible is judged as well: an order of
the path's points (small tasks), the exam plan of the same search, or
"EI SAA". A fixed seed makes every run the same.

  differential.py --bin-dir BUILD/bin [--seed N] [--count N]
"""

import argparse
import itertools
import os
import random
import subprocess
import sys
import tempfile

VERDICTS = (0, 1)


class Runner:
    def __init__(self, bin_dir, folder):
        self.bin_dir = bin_dir
        self.folder = folder
        self.serial = 0

    def file(self, data):
        self.serial += 1
        name = os.path.join(self.folder, f"f{self.serial}")
        with open(name, "wb") as f:
            f.write(data)
        return name

    def run(self, program, *files):
        done = subprocess.run([os.path.join(self.bin_dir, program), *files], stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=60)
        return done.returncode, done.stdout


# --- damage of the kinds of the hostile-input table

def number_token(rng):
    return rng.choice([
        b"65536", b"65537", b"-32769", b"32768", b"70000", b"-1", b"2147483647", b"2147483648",
        b"$FFFF", b"%101", b"&17", b"+7", b"0" * 255 + b"7", b"0" * 254 + b"7", b"9" * 1000, b"1x", b"\x1a",
    ])


def damage(data, rng):
    data = bytearray(data)
    kind = rng.randrange(12)
    at = rng.randrange(len(data) + 1)
    if kind == 0:
        data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randrange(1, 8)))
    elif kind == 1:
        data[at:at] = b"\0" * rng.randrange(1, 300)
    elif kind == 2:
        data[at:at] = b"\x1a"
    elif kind == 3:
        data[at:at] = rng.choice([b" ", b"\t", b"\r\n", b"\n", b"\r"]) * rng.randrange(1, 700)
    elif kind == 4:
        data[at:at] = b"z" * rng.randrange(250, 600)
    elif kind == 5:
        del data[at:]
    elif kind == 6 and data:
        del data[min(at, len(data) - 1)]
    elif kind == 7:
        # A number token in place of another.
        tokens = [i for i in range(len(data)) if chr(data[i]).isdigit() and (i == 0 or not chr(data[i - 1]).isalnum())]
        if tokens:
            start = rng.choice(tokens)
            end = start
            while end < len(data) and chr(data[end]).isdigit():
                end += 1
            data[start:end] = number_token(rng)
    elif kind == 8:
        data = data.replace(b"\r\n", rng.choice([b"\n", b"\r", b"\r\r\n", b"\n\r", b" "]))
    elif kind == 9:
        data[at:at] = b"\r\n"
    elif kind == 10:
        data[at:at] = number_token(rng) + b" "
    else:
        data += bytes(rng.randrange(256) for _ in range(rng.randrange(1, 40)))
    return bytes(data)


def lines(*rows):
    return b"".join(row + b"\r\n" for row in rows)


# --- the closed path task

def path_task(rng):
    n = rng.choice([0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 8, 20, 1000, 1001])
    spread = rng.choice([2, 3, 50, 32767])
    points = [(rng.randint(-spread, spread), rng.randint(-spread, spread)) for _ in range(n)]
    if rng.random() < 0.1 and n >= 3:
        points = [(k, 2 * k) for k in range(n)]  # all on one line
    return n, points, lines(str(n).encode(), *(f"{x} {y}".encode() for x, y in points))


def path_answers(rng, n):
    order = list(range(1, n + 1))
    rng.shuffle(order)
    return [" ".join(map(str, order)).encode(), b"", b"\x89PNG\r\n\x1a\n\0\0", b"1 " * 3]


def check_path(runner, rng, problems, count):
    accepted_small = 0
    for _ in range(count):
        n, points, data = path_task(rng)
        if rng.random() < 0.6:
            data = damage(data, rng)
        task = runner.file(data)
        valid, _ = runner.run("pathvalid", task)
        codes = [runner.run("pathcheck", task, runner.file(answer))[0] for answer in path_answers(rng, n)]
        tie(problems, "pathvalid", data, valid, codes)
        # An undamaged small task that the validator accepts has an order
        # that the checker accepts.
        if valid == 0 and data == lines(str(n).encode(), *(f"{x} {y}".encode() for x, y in points)) and 3 <= n <= 5:
            accepted_small += 1
            if not any(runner.run("pathcheck", task, runner.file(" ".join(map(str, (1,) + rest)).encode()))[0] == 0
                       for rest in itertools.permutations(range(2, n + 1))):
                problems.append(f"pathvalid accepts a task that no order passes: {data!r}")
    return accepted_small


# --- the exam task

NAMES = [b"Algebra", b"History", b"Keemia", b"F\x81\x81sika", b"algebra", b"Algebra ", b"", b"x" * 255]


def exam_task(rng):
    n = rng.choice([0, 1, 2, 2, 3, 3, 4, 5, 10, 11])
    subjects = []
    for _ in range(n):
        name = rng.choice(NAMES) if rng.random() < 0.3 else f"S{rng.randrange(10 ** 6)}".encode()
        study = rng.choice([0, 1, 2, 3, 5, -1, 32767])
        count = rng.choice([0, 1, 2, 3, 10, 11]) if rng.random() < 0.2 else rng.randint(1, 4)
        days = [rng.randint(0, 40) for _ in range(count)]
        subjects.append((name, study, days))
    rows = [str(n).encode()]
    for name, study, days in subjects:
        rows += [name, str(study).encode(), " ".join(map(str, [len(days)] + days)).encode()]
    return subjects, lines(*rows)


def exam_plan(subjects):
    """The plan of the earliest ends, or None: the validator's own search."""
    best = {0: (1, [])}
    for mask in range(1 << len(subjects)):
        if mask not in best:
            continue
        end, plan = best[mask]
        for i, (name, study, days) in enumerate(subjects):
            if mask & (1 << i):
                continue
            for day in days:
                if day > end + study and (mask | 1 << i not in best or day < best[mask | 1 << i][0]):
                    best[mask | 1 << i] = (day, plan + [(name, day)])
    full = best.get((1 << len(subjects)) - 1)
    return None if full is None else full[1]


def check_exam(runner, rng, problems, count):
    for _ in range(count):
        subjects, data = exam_task(rng)
        damaged = rng.random() < 0.6
        if damaged:
            data = damage(data, rng)
        model_data = rng.choice([b"EI SAA\r\n", b"Algebra\r\n6\r\n", b"", b"ei saa\r\n"])
        task, model = runner.file(data), runner.file(model_data)
        valid, _ = runner.run("examvalid", task, model)
        plan = None if damaged else exam_plan(subjects)
        answers = [b"EI SAA\r\n", b"Algebra\r\n6\r\n", b"\0" * 300, b""]
        if plan:
            answers.append(b"".join(name + b"\r\n" + str(day).encode() + b"\r\n" for name, day in plan))
        results = [runner.run("examcheck", task, model, runner.file(answer)) for answer in answers]
        tie(problems, "examvalid", data, valid, [code for code, _ in results])
        if valid == 0 and not damaged:
            # The validator took the model answer as right: its outcome passes.
            code = results[-1][0] if plan else results[0][0]
            if code != 0:
                problems.append(f"examvalid accepts a task whose right answer is rejected: {data!r} {model_data!r}")


# --- the cell task

def cell_order(m, n, rng):
    cells = [(r, c) for r in range(1, m + 1) for c in range(1, n + 1)]
    rng.shuffle(cells)
    return cells


def replay(m, n, moves):
    grid = [[0] * (n + 2) for _ in range(m + 2)]
    for r, c in moves:
        grid[r][c] = 1
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            if grid[r + dr][c + dc] > 0:
                grid[r + dr][c + dc] += 1
    return grid


def cell_task(rng):
    m = rng.choice([0, 1, 1, 2, 3, 4, 100, 101])
    n = rng.choice([0, 1, 2, 3, 4, 5]) if m >= 100 else rng.choice([0, 1, 2, 3, 4, 100, 101])
    order = cell_order(m, n, rng) if m * n <= 400 else None
    if order is not None and rng.random() < 0.6:
        grid = replay(m, n, order)
        values = [grid[r][c] for r in range(1, m + 1) for c in range(1, n + 1)]
    else:
        order = None
        values = [rng.choice([0, 1, 2, 3, 4, 5, 6, -1]) for _ in range(m * n)]
    rows = [f"{m} {n}".encode()] + [" ".join(map(str, values[r * n:(r + 1) * n])).encode() for r in range(m)]
    return m, n, order, lines(*rows)


def check_cell(runner, rng, problems, count):
    for _ in range(count):
        m, n, order, data = cell_task(rng)
        damaged = rng.random() < 0.6
        if damaged:
            data = damage(data, rng)
        model_data = b"EI SAA\r\n" if order is None and rng.random() < 0.5 else rng.choice([b"4\r\n", b""])
        task, model = runner.file(data), runner.file(model_data)
        valid, _ = runner.run("cellvalid", task, model)
        answers = [b"EI SAA\r\n", b"4\r\n1 1\r\n1 2\r\n2 1\r\n2 2\r\n", b"\xff\xfe\0\x1a\r\n"]
        if order is not None:
            answers.append(f"{len(order)}\r\n".encode() + b"".join(f"{r} {c}\r\n".encode() for r, c in order))
        results = [runner.run("cellcheck", task, model, runner.file(answer)) for answer in answers]
        tie(problems, "cellvalid", data, valid, [code for code, _ in results])
        if valid == 0 and not damaged and order is not None and results[-1][0] != 0:
            problems.append(f"cellvalid accepts a task whose order is rejected: {data!r}")


def check_odd_files(runner, problems):
    """Files that are no plain file of bytes, as the hostile table has them."""
    folder = os.path.join(runner.folder, "a-folder")
    os.mkdir(folder)
    odd = [folder, os.devnull, os.path.join(runner.folder, "missing"), os.path.join(runner.folder, "no", "file")]
    model = runner.file(b"EI SAA\r\n")
    answer = runner.file(b"1\r\n")
    for name in odd:
        for validator, checker, files in (("pathvalid", "pathcheck", [name]),
                                          ("examvalid", "examcheck", [name, model]),
                                          ("cellvalid", "cellcheck", [name, model])):
            valid, _ = runner.run(validator, *files)
            code, _ = runner.run(checker, *files, answer)
            tie(problems, validator, name.encode(), valid, [code])
            if valid in (0, 1) and name != os.devnull:
                problems.append(f"{validator} gives {valid} for {name}, not the report of a file that cannot be read")


def tie(problems, validator, data, valid, checker_codes):
    """Checks both ties for one file and counts what was seen."""
    shown = data if len(data) < 200 else data[:200] + b"..."
    jury_fault = any(code not in VERDICTS for code in checker_codes)
    SEEN[validator]["files"] += 1
    SEEN[validator]["accepted"] += valid == 0
    SEEN[validator]["jury faults"] += jury_fault
    if valid == 0 and jury_fault:
        problems.append(f"{validator} accepts a file on which the checker ends in {checker_codes}: {shown!r}")
    # A runtime error of its own is for a file that cannot be read, and the
    # checker cannot read it either.
    if valid not in (0, 1) and not jury_fault:
        problems.append(f"{validator} ends in {valid} on a file that the checker reads: {shown!r}")


SEEN = {name: {"files": 0, "accepted": 0, "jury faults": 0} for name in ("pathvalid", "examvalid", "cellvalid")}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--seed", type=int, default=2027)
    parser.add_argument("--count", type=int, default=400, help="tasks of each kind")
    options = parser.parse_args()
    rng = random.Random(options.seed)
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        runner = Runner(os.path.abspath(options.bin_dir), folder)
        small = check_path(runner, rng, problems, options.count)
        check_exam(runner, rng, problems, options.count)
        check_cell(runner, rng, problems, options.count)
        check_odd_files(runner, problems)
    # Both sides of each tie must have been met, or the test proved nothing.
    for validator, seen in SEEN.items():
        print(validator, ", ".join(f"{what} {number}" for what, number in seen.items()))
        if seen["accepted"] < seen["files"] // 10 or seen["jury faults"] < seen["files"] // 10:
            problems.append(f"{validator}: too few accepted files or jury faults to tie anything")
    for problem in problems[:20]:
        print(problem)
    print(f"{3 * options.count} tasks, {small} small paths tried in every order, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
