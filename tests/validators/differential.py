#!/usr/bin/env python3
"""Ties each validator to its checker over generated jury files, and holds
it to the task's layout:

  - a file in the task's exact layout and within its limits, with LF or
    CR LF line ends throughout, is accepted; a file with one fault of
    layout, limits or names is refused, at the fault's line;
  - for every file the validator accepts, the checker ends in a verdict
    (exit 0 or 1) and never in a jury fault, whatever the answer;
  - for every file on which the checker reports a jury fault (any other
    exit), the validator refuses it;
  - a model answer's first line must name the right outcome, and a model
    answer of more than its first line passes exactly when the checker,
    judging it as an answer, says nothing but "Korras".

The files are made from random tasks, near their limits and past them.
Valid ones are then damaged in one place by a rule of the layout (blanks,
number forms, lines and line ends, the end of the file), which the
validator must refuse at that line, or the ways hostile files are (binary
and NUL bytes, end markers, long runs of blanks, long numbers,
truncation), where only the ties to the checker are known. A fixed seed
makes every run the same.

  differential.py --bin-dir BUILD/bin [--seed N] [--count N]
"""

import argparse
import itertools
import os
import random
import re
import subprocess
import sys
import tempfile

VERDICTS = (0, 1)
ACCEPTED = b"Korras\r\n"
INPUT_FAULT = re.compile(rb"Viga sisendfaili (\d+)\. real: [^\r\n]*\r\n\Z")
MODEL_LINE_FAULT = b"Viga n\x84idisfaili 1. real: "
MODEL_FAULT = b"Viga n\x84idisfailis: "
IMPOSSIBLE = b"EI SAA"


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


class JuryFile:
    """A task's input file as its lines: `names` holds the indexes of the
    lines that are a name, every other line holds numbers; `fault` is the
    line (from 1) of the first fault, None for a valid file; the first
    number of the file is the count of records, at most `count_high`."""

    def __init__(self, lines, eol, names, fault, count_high):
        self.lines = lines
        self.eol = eol
        self.names = names
        self.fault = fault
        self.count_high = count_high

    def data(self, lines=None, ends=None):
        lines = self.lines if lines is None else lines
        ends = ends or [self.eol] * len(lines)
        return b"".join(line + end for line, end in zip(lines, ends))

    def number_lines(self):
        return [k for k in range(len(self.lines)) if k not in self.names]


def in_16_bits(value):
    return -32768 <= value <= 32767


def line_ends(rng):
    return rng.choice([b"\n", b"\r\n"])


# --- faults of layout in one place of a valid file: (bytes, line of the fault)

def with_token(rng, jury, change):
    """Line k of numbers with one token changed: `change` takes the token."""
    k = rng.choice(jury.number_lines())
    tokens = jury.lines[k].split(b" ")
    t = rng.randrange(len(tokens))
    tokens[t] = change(tokens[t])
    return jury.data(jury.lines[:k] + [b" ".join(tokens)] + jury.lines[k + 1:]), k + 1


def with_line(jury, k, line):
    return jury.data(jury.lines[:k] + [line] + jury.lines[k + 1:]), k + 1


def lines_with_space(jury, numbers_only=False):
    return [k for k in range(len(jury.lines)) if b" " in jury.lines[k] and not (numbers_only and k in jury.names)]


def double_space(rng, jury):
    choices = lines_with_space(jury)
    if not choices:
        return None
    k = rng.choice(choices)
    line = jury.lines[k]
    at = rng.choice([i for i in range(len(line)) if line[i] == 32])
    return with_line(jury, k, line[:at] + b" " + line[at:])


def leading_blank(rng, jury):
    k = rng.randrange(len(jury.lines))
    return with_line(jury, k, b" " + jury.lines[k])


def trailing_blank(rng, jury):
    k = rng.randrange(len(jury.lines))
    return with_line(jury, k, jury.lines[k] + b" ")


def tab(rng, jury):
    k = rng.randrange(len(jury.lines))
    line = jury.lines[k]
    spaces = [i for i in range(len(line)) if line[i] == 32]
    if spaces:
        at = rng.choice(spaces)
        return with_line(jury, k, line[:at] + b"\t" + line[at + 1:])
    at = rng.randrange(len(line) + 1)
    return with_line(jury, k, line[:at] + b"\t" + line[at:])


def control_byte(rng, jury):
    k = rng.randrange(len(jury.lines))
    line = jury.lines[k]
    at = rng.randrange(len(line) + 1)
    return with_line(jury, k, line[:at] + rng.choice([b"\0", b"\x01", b"\x1a", b"\x1b", b"\x7f"]) + line[at:])


def leading_zero(rng, jury):
    return with_token(rng, jury, lambda t: b"-0" + t[1:] if t.startswith(b"-") else b"0" + t)


def plus_sign(rng, jury):
    return with_token(rng, jury, lambda t: b"+" + t[1:] if t.startswith(b"-") else b"+" + t)


def minus_zero(rng, jury):
    return with_token(rng, jury, lambda t: b"-0")


def long_number(rng, jury):
    return with_token(rng, jury, lambda t: rng.choice([b"", b"-"]) + b"1" + b"0" * rng.choice([10, 300]))


def not_a_number(rng, jury):
    return with_token(rng, jury, lambda t: rng.choice([b"x", b"1x", b"-", b"--1", b"1-", b"0x10", b"1e3", b"1.0"]))


def empty_line(rng, jury):
    k = rng.randrange(len(jury.lines) + 1)
    return jury.data(jury.lines[:k] + [b""] + jury.lines[k:]), k + 1


def joined_lines(rng, jury):
    """A line of numbers and the next as one, where that cannot leave a
    valid number in the joined line's last place: the next line holds two
    numbers, or a name (which never starts with a digit)."""
    choices = [k for k in jury.number_lines()
               if k + 1 < len(jury.lines) and (k + 1 in jury.names or b" " in jury.lines[k + 1])]
    if not choices:
        return None
    k = rng.choice(choices)
    return jury.data(jury.lines[:k] + [jury.lines[k] + jury.lines[k + 1]] + jury.lines[k + 2:]), k + 1


def split_line(rng, jury):
    """A space between two numbers turned into a line end."""
    choices = lines_with_space(jury, numbers_only=True)
    if not choices:
        return None
    k = rng.choice(choices)
    line = jury.lines[k]
    at = rng.choice([i for i in range(len(line)) if line[i] == 32])
    return jury.data(jury.lines[:k] + [line[:at], line[at + 1:]] + jury.lines[k + 1:]), k + 1


def extra_number(rng, jury):
    k = rng.choice(jury.number_lines())
    return with_line(jury, k, jury.lines[k] + b" " + rng.choice([b"0", b"1", b"7", b"32767"]))


def dropped_number(rng, jury):
    k = rng.choice(jury.number_lines())
    return with_line(jury, k, jury.lines[k].rpartition(b" ")[0])


def no_last_line_end(rng, jury):
    return jury.data()[:-len(jury.eol)], len(jury.lines)


def junk_at_end(rng, jury):
    junk = rng.choice([b"x", b" ", b"\t", b"\x1a", b"\0", b"0", jury.eol, jury.eol * 3, jury.lines[-1] + jury.eol])
    return jury.data() + junk, len(jury.lines) + 1


def count_up(rng, jury):
    """One record more in the count than in the file."""
    count, _, rest = jury.lines[0].partition(b" ")
    grown = int(count) + 1
    line = str(grown).encode() + (b" " + rest if rest else b"")
    fault = 1 if grown > jury.count_high else len(jury.lines) + 1
    return with_line(jury, 0, line)[0], fault


def mixed_line_ends(rng, jury):
    k = rng.randrange(len(jury.lines))
    ends = [jury.eol] * len(jury.lines)
    ends[k] = b"\n" if jury.eol == b"\r\n" else b"\r\n"
    # The first line end decides the file's.
    return jury.data(ends=ends), max(k + 1, 2)


def lone_cr(rng, jury):
    k = rng.randrange(len(jury.lines))
    ends = [jury.eol] * len(jury.lines)
    ends[k] = rng.choice([b"\r", b"\r\r\n" if jury.eol == b"\r\n" else b"\r"])
    return jury.data(ends=ends), k + 1


LAYOUT_FAULTS = [double_space, leading_blank, trailing_blank, tab, control_byte, leading_zero, plus_sign,
                 minus_zero, long_number, not_a_number, empty_line, joined_lines, split_line, extra_number,
                 dropped_number, no_last_line_end, junk_at_end, count_up, mixed_line_ends, lone_cr]


# --- damage of the kinds of the hostile-input table, with no known outcome

def number_token(rng):
    return rng.choice([
        b"65536", b"65537", b"-32769", b"32768", b"70000", b"-1", b"2147483647", b"2147483648",
        b"$FFFF", b"%101", b"&17", b"+7", b"0" * 255 + b"7", b"0" * 254 + b"7", b"9" * 1000, b"1x", b"\x1a",
    ])


def hostile(data, rng):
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
        eol = b"\r\n" if b"\r\n" in data else b"\n"
        data = data.replace(eol, rng.choice([b"\n", b"\r", b"\r\r\n", b"\n\r", b" "]))
    elif kind == 9:
        data[at:at] = b"\r\n"
    elif kind == 10:
        data[at:at] = number_token(rng) + b" "
    else:
        data += bytes(rng.randrange(256) for _ in range(rng.randrange(1, 40)))
    return bytes(data)


# --- the tasks: each makes a JuryFile and what a right answer needs

def coordinate(rng, spread):
    roll = rng.random()
    if roll < 0.03:
        return rng.choice([32767, -32768])
    if roll < 0.04:
        return rng.choice([32768, -32769])
    return rng.randint(-spread, spread)


def path_task(rng, eol):
    n = rng.choice([3, 3, 4, 4, 5, 5, 6, 8, 20, 1000]) if rng.random() < 0.95 else rng.choice([0, 1, 2, 1001])
    spread = rng.choice([1, 2, 3, 50, 32767])
    points = [(coordinate(rng, spread), coordinate(rng, spread)) for _ in range(n)]
    if rng.random() < 0.1 and n >= 3:
        dx, dy = rng.choice([(1, 0), (0, 1), (1, 2), (-3, 1)])
        points = [(k * dx, k * dy) for k in range(n)]
        rng.shuffle(points)
    lines = [str(n).encode()] + [f"{x} {y}".encode() for x, y in points]
    return JuryFile(lines, eol, set(), path_fault(n, points), 1000), points


def path_fault(n, points):
    """Where the first fault lies: a count or coordinate past its limit, a
    repeated point, or all points on one line (at the last one)."""
    if not 3 <= n <= 1000:
        return 1
    seen = set()
    for k, (x, y) in enumerate(points, 1):
        if not (in_16_bits(x) and in_16_bits(y)) or (x, y) in seen:
            return k + 1
        seen.add((x, y))
    (ax, ay), (bx, by) = points[0], points[1]
    if all((bx - ax) * (y - ay) == (x - ax) * (by - ay) for x, y in points[2:]):
        return n + 1
    return None


STEMS = [b"Algebra", b"History", b"Keemia", b"F\x81\x81sika", b"Eesti keel", b"ajalugu", b"S", b"eksam \x94\x84"]


def subject_name(rng, i):
    suffix = b" " + str(i).encode() if rng.random() < 0.5 else str(i).encode()
    if rng.random() < 0.05:
        return b"n" * (255 - len(suffix)) + suffix
    return rng.choice(STEMS) + suffix


def squeezed(name):
    return name.replace(b" ", b"")


def name_slip(rng, names, i):
    """A name that breaks a rule, for subject i (from 0)."""
    kinds = ["empty", "blanks", "long", "control", "double", "impossible", "end blank"]
    if i > 0:
        kinds += ["repeat", "blanks only"] * 2
    kind = rng.choice(kinds)
    name = names[i]
    if kind == "empty":
        return b""
    if kind == "blanks":
        return b" " * rng.randint(1, 3)
    if kind == "long":
        return b"n" * rng.choice([256, 300])
    if kind == "control":
        at = rng.randrange(len(name) + 1)
        return name[:at] + rng.choice([b"\t", b"\x1a", b"\0", b"\x7f"]) + name[at:]
    if kind == "double":
        at = rng.randrange(1, len(name))
        return name[:at] + b"  " + name[at:]
    if kind == "impossible":
        return IMPOSSIBLE
    if kind == "end blank":
        return rng.choice([b" " + name, name + b" "])
    other = names[rng.randrange(i)]
    if kind == "repeat":
        return other
    # The same name but for blanks: one added between two letters, or one taken out.
    if b" " in other:
        return other.replace(b" ", b"", 1)
    at = rng.randrange(1, len(other)) if len(other) > 1 else 1
    return other[:at] + b" " + other[at:]


def exam_task(rng, eol):
    n = rng.choice([1, 1, 2, 2, 3, 3, 4, 5, 10]) if rng.random() < 0.95 else rng.choice([0, 11])
    names = [subject_name(rng, i) for i in range(n)]
    if n and rng.random() < 0.25:
        i = rng.randrange(n)
        names[i] = name_slip(rng, names, i)
    subjects = []
    for name in names:
        study = rng.choice([0, 1, 2, 3, 5, 32767]) if rng.random() < 0.97 else rng.choice([-1, 32768])
        count = rng.randint(0, 4) if rng.random() < 0.9 else rng.choice([0, 10, 10, 11, -1])
        days = [rng.randint(1, 40) if rng.random() < 0.97 else rng.choice([0, 32767, 32768])
                for _ in range(max(count, 0))]
        subjects.append((name, study, count, days))
    lines = [str(n).encode()]
    names_at = set()
    for name, study, count, days in subjects:
        names_at.add(len(lines))
        lines += [name, str(study).encode(), " ".join(map(str, [count] + days)).encode()]
    return JuryFile(lines, eol, names_at, exam_fault(n, subjects), 10), subjects


def exam_fault(n, subjects):
    """Where the first fault lies: a count, time or day past its limit, or a
    name that breaks a rule or cannot be told from an earlier one."""
    if not 1 <= n <= 10:
        return 1
    for i, (name, study, count, days) in enumerate(subjects):
        line = 3 * i + 2
        if not name or len(name) > 255 or any(b < 32 or b == 127 for b in name) or name[0] == 32 \
                or name[-1] == 32 or name == IMPOSSIBLE or b"  " in name:
            return line
        if any(squeezed(other) == squeezed(name) for other, _, _, _ in subjects[:i]):
            return line
        if not 0 <= study <= 32767:
            return line + 1
        if not 0 <= count <= 10 or not all(1 <= day <= 32767 for day in days):
            return line + 2
    return None


def exam_plan(subjects):
    """The plan of the earliest ends, or None: each exam after the last one
    and its subject's study time, the first counted from day 1."""
    best = {0: (1, [])}
    for mask in range(1 << len(subjects)):
        if mask not in best:
            continue
        end, plan = best[mask]
        for i, (name, study, _, days) in enumerate(subjects):
            if mask & (1 << i):
                continue
            for day in days:
                if day > end + study and (mask | 1 << i not in best or day < best[mask | 1 << i][0]):
                    best[mask | 1 << i] = (day, plan + [(name, day)])
    full = best.get((1 << len(subjects)) - 1)
    return None if full is None else full[1]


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


def cell_task(rng, eol):
    """The grid, and its order: a list where the values come from one, None
    where no order can give them, "unknown" where they are random."""
    m = rng.choice([1, 1, 2, 2, 3, 4, 5, 100]) if rng.random() < 0.95 else rng.choice([0, 101])
    n = rng.choice([1, 2, 3, 4, 5]) if m >= 100 else rng.choice([1, 2, 3, 4, 100])
    if rng.random() < 0.05:
        n = rng.choice([0, 101])
    order = "unknown"
    if 0 < m * n <= 400 and rng.random() < 0.7:
        order = cell_order(m, n, rng)
        grid = replay(m, n, order)
        values = [grid[r][c] for r in range(1, m + 1) for c in range(1, n + 1)]
        if rng.random() < 0.3:
            # Every order gives the cells and their pairs of neighbours as the sum.
            below_top = [k for k, value in enumerate(values) if value < 5]
            if below_top:
                values[rng.choice(below_top)] += 1
                order = None
    else:
        values = [rng.randint(1, 5) for _ in range(max(m, 0) * max(n, 0))]
    if values and rng.random() < 0.05:
        values[rng.randrange(len(values))] = rng.choice([0, 6, -1])
    rows = [values[r * n:(r + 1) * n] for r in range(max(m, 0))] if n > 0 else []
    lines = [f"{m} {n}".encode()] + [" ".join(map(str, row)).encode() for row in rows]
    return JuryFile(lines, eol, set(), cell_fault(m, n, rows), 100), order


def cell_fault(m, n, rows):
    if not (1 <= m <= 100 and 1 <= n <= 100):
        return 1
    for r, row in enumerate(rows, 2):
        if not all(1 <= value <= 5 for value in row):
            return r
    return None


# --- the runs and what they must show

class Check:
    def __init__(self, runner, rng):
        self.runner = runner
        self.rng = rng
        self.problems = []
        self.seen = {}
        self.turn = 0

    def count(self, validator, what):
        counts = self.seen.setdefault(validator, {})
        counts[what] = counts.get(what, 0) + 1

    def problem(self, text, data):
        shown = data if len(data) < 200 else data[:200] + b"..."
        self.problems.append(f"{text}: {shown!r}")

    def judge(self, validator, data, expected_line, files):
        """Runs the validator on its files (the jury's file `data`, and a
        model answer), and checks the refusal's line where the file's fault
        is known (`expected_line`: None for a valid file, "unknown" for a
        damaged one)."""
        valid, out = self.runner.run(validator, *files)
        self.count(validator, "files")
        if expected_line == "unknown":
            return valid, out
        match = INPUT_FAULT.match(out)
        if expected_line is None:
            self.count(validator, "valid files")
            # With a model answer the outcome is the model answer's.
            if match or valid not in VERDICTS or (len(files) == 1 and out != ACCEPTED):
                self.problem(f"{validator} refuses a valid file ({valid}, {out!r})", data)
        else:
            self.count(validator, "known faults")
            if valid != 1 or not match or int(match.group(1)) != expected_line:
                self.problem(f"{validator} gives {valid} {out!r} where the fault is on line {expected_line}", data)
        return valid, out

    def tie(self, validator, checker, data, valid, files, answers):
        """Both ties for one file. A refused file ties whatever the checker
        does, so it is judged with one answer, to count the jury faults."""
        if valid == 1:
            answers = answers[:1]
        codes = [self.runner.run(checker, *files, self.runner.file(answer))[0] for answer in answers]
        jury_fault = any(code not in VERDICTS for code in codes)
        self.count(validator, "accepted" if valid == 0 else "refused")
        if jury_fault:
            self.count(validator, "jury faults")
        if valid == 0 and jury_fault:
            self.problem(f"{validator} accepts a file on which the checker ends in {codes}", data)
        # A runtime error of its own is for a file that cannot be read, and
        # the checker cannot read it either.
        if valid not in VERDICTS and not jury_fault:
            self.problem(f"{validator} ends in {valid} on a file that the checker reads", data)
        return codes

    def task(self, validator, make, k):
        """Task k made by `make` (which takes the random source and the line
        end) as it is, with one fault of layout, or with hostile damage:
        (bytes, the expected line or None or "unknown", the kind, the
        JuryFile, what else `make` gave). The faults are made in valid files."""
        part = k % 10
        jury, more = make(self.rng, line_ends(self.rng))
        if part < 3:
            return jury.data(), jury.fault, None, jury, more
        while jury.fault is not None:
            jury, more = make(self.rng, line_ends(self.rng))
        if part < 7:
            # The kinds in turn, each where it applies.
            for step in range(len(LAYOUT_FAULTS)):
                self.turn += 1
                kind = LAYOUT_FAULTS[self.turn % len(LAYOUT_FAULTS)]
                made = kind(self.rng, jury)
                if made is not None:
                    self.count(validator, f"fault {kind.__name__}")
                    return made[0], made[1], kind.__name__, jury, more
        return hostile(jury.data(), self.rng), "unknown", "hostile", jury, more

    def model_expected(self, checker, input_file, model_data, exists):
        """What the validator must say about a model answer of a valid
        task: None when it must accept it, else the start of its line."""
        first, _, rest = model_data.partition(b"\n")
        says_exists = first.rstrip(b"\r") != IMPOSSIBLE
        if says_exists != exists:
            return MODEL_LINE_FAULT
        if rest.strip(b" \t\r\n") == b"":
            return None
        model = self.runner.file(model_data)
        code, out = self.runner.run(checker, input_file, model, model)
        if code == 0 and out == ACCEPTED:
            return None
        return MODEL_FAULT + out.split(b"\r\n")[0] + b"\r\n"

    def check_model(self, validator, data, valid, out, expected, model_data):
        self.count(validator, "model answers judged")
        if expected is None:
            if valid != 0 or out != ACCEPTED:
                self.problem(f"{validator} refuses the right model answer {model_data!r}: {out!r}", data)
        elif valid != 1 or not out.startswith(expected):
            self.problem(f"{validator} says {out!r} of the model answer {model_data!r}, expected {expected!r}", data)


# --- the closed path task

def path_answers(rng, n):
    order = list(range(1, n + 1))
    rng.shuffle(order)
    return [" ".join(map(str, order)).encode(), b"", b"\x89PNG\r\n\x1a\n\0\0", b"1 " * 3]


def check_path(check, count):
    rng, runner = check.rng, check.runner
    small = 0
    for k in range(count):
        data, expected, kind, jury, points = check.task("pathvalid", path_task, k)
        task = runner.file(data)
        valid, _ = check.judge("pathvalid", data, expected, [task])
        check.tie("pathvalid", "pathcheck", data, valid, [task], path_answers(rng, len(points)))
        # A small valid task has an order that the checker accepts.
        n = len(points)
        if valid == 0 and kind is None and 3 <= n <= 5:
            small += 1
            if not any(runner.run("pathcheck", task, runner.file(" ".join(map(str, (1,) + rest)).encode()))[0] == 0
                       for rest in itertools.permutations(range(2, n + 1))):
                check.problem("pathvalid accepts a task that no order passes", data)
    return small


# --- the exam task

def exam_models(rng, subjects, plan, eol):
    """A model answer: its first line alone, right or wrong, or whole."""
    some_name = subjects[0][0] if subjects else b"Algebra"
    if plan:
        whole = b"".join(name + eol + str(day).encode() + eol for name, day in plan)
        name, day = plan[-1]
        return rng.choice([
            plan[0][0] + eol, IMPOSSIBLE + eol, b"", whole, whole + b"x" + eol, whole + eol * 2,
            whole[:-len(eol)] + b" 1" + eol, whole.replace(eol + str(day).encode() + eol, eol + b"32767" + eol),
            name + eol + str(day).encode() + eol + whole,
        ])
    return rng.choice([IMPOSSIBLE + eol, IMPOSSIBLE, IMPOSSIBLE + b" " + eol, some_name + eol,
                       IMPOSSIBLE + eol + eol, IMPOSSIBLE + eol + some_name + eol, b""])


def check_exam(check, count):
    rng, runner = check.rng, check.runner
    for k in range(count):
        data, expected, _, jury, subjects = check.task("examvalid", exam_task, k)
        eol = jury.eol
        plan = exam_plan(subjects) if expected is None else None
        model_data = exam_models(rng, subjects, plan, eol) if expected is None else \
            rng.choice([IMPOSSIBLE + b"\r\n", b"Algebra\r\n6\r\n", b""])
        task, model = runner.file(data), runner.file(model_data)
        valid, out = check.judge("examvalid", data, expected, [task, model])
        if expected is None:
            check.check_model("examvalid", data, valid, out,
                              check.model_expected("examcheck", task, model_data, plan is not None), model_data)
        answers = [IMPOSSIBLE + b"\r\n", b"Algebra\r\n6\r\n", b"\0" * 300, b""]
        if plan:
            answers.append(b"".join(name + b"\r\n" + str(day).encode() + b"\r\n" for name, day in plan))
        codes = check.tie("examvalid", "examcheck", data, valid, [task, model], answers)
        # The right answer of an accepted task passes.
        if valid == 0 and expected is None and codes[-1 if plan else 0] != 0:
            check.problem(f"examvalid accepts a task whose right answer is rejected ({model_data!r})", data)


# --- the cell task

def cell_models(rng, m, n, order, eol):
    if order == "unknown":
        return rng.choice([IMPOSSIBLE + eol, f"{m * n}".encode() + eol, b""])
    if order is None:
        return rng.choice([IMPOSSIBLE + eol, IMPOSSIBLE, f"{m * n}".encode() + eol, IMPOSSIBLE + eol + eol,
                           IMPOSSIBLE + eol + b"1 1" + eol])
    whole = f"{len(order)}".encode() + eol + b"".join(f"{r} {c}".encode() + eol for r, c in order)
    backwards = f"{len(order)}".encode() + eol + b"".join(f"{r} {c}".encode() + eol for r, c in order[::-1])
    return rng.choice([f"{m * n}".encode() + eol, IMPOSSIBLE + eol, b"", whole, whole, backwards,
                       whole + b"x" + eol, whole + eol * 2, whole[:-len(eol)] + b" 1" + eol,
                       f"{len(order) + 1}".encode() + eol + whole.partition(eol)[2]])


def check_cell(check, count):
    rng, runner = check.rng, check.runner
    for k in range(count):
        data, expected, _, jury, order = check.task("cellvalid", cell_task, k)
        eol = jury.eol
        m, n = map(int, jury.lines[0].split())
        model_data = cell_models(rng, m, n, order, eol) if expected is None else \
            rng.choice([IMPOSSIBLE + b"\r\n", b"4\r\n", b""])
        task, model = runner.file(data), runner.file(model_data)
        valid, out = check.judge("cellvalid", data, expected, [task, model])
        if expected is None and order != "unknown":
            check.check_model("cellvalid", data, valid, out,
                              check.model_expected("cellcheck", task, model_data, order is not None), model_data)
        answers = [IMPOSSIBLE + b"\r\n", b"4\r\n1 1\r\n1 2\r\n2 1\r\n2 2\r\n", b"\xff\xfe\0\x1a\r\n"]
        if isinstance(order, list):
            answers.append(f"{len(order)}\r\n".encode() + b"".join(f"{r} {c}\r\n".encode() for r, c in order))
        codes = check.tie("cellvalid", "cellcheck", data, valid, [task, model], answers)
        if valid == 0 and expected is None and isinstance(order, list) and codes[-1] != 0:
            check.problem("cellvalid accepts a task whose order is rejected", data)


def check_odd_files(check):
    """Files that are no plain file of bytes, as the hostile table has them."""
    runner = check.runner
    folder = os.path.join(runner.folder, "a-folder")
    os.mkdir(folder)
    odd = [folder, os.devnull, os.path.join(runner.folder, "missing"), os.path.join(runner.folder, "no", "file")]
    model = runner.file(IMPOSSIBLE + b"\r\n")
    for name in odd:
        for validator, checker, files in (("pathvalid", "pathcheck", [name]),
                                          ("examvalid", "examcheck", [name, model]),
                                          ("cellvalid", "cellcheck", [name, model])):
            valid, _ = runner.run(validator, *files)
            check.tie(validator, checker, name.encode(), valid, files, [b"1\r\n"])
            if valid in VERDICTS and name != os.devnull:
                check.problem(f"{validator} gives {valid}, not the report of a file that cannot be read", name.encode())


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--seed", type=int, default=2027)
    parser.add_argument("--count", type=int, default=500, help="tasks of each kind")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        check = Check(Runner(os.path.abspath(options.bin_dir), folder), random.Random(options.seed))
        small = check_path(check, options.count)
        check_exam(check, options.count)
        check_cell(check, options.count)
        check_odd_files(check)
    # Each side of each tie must have been met, and every fault of layout
    # made, or the test proved nothing.
    for validator, seen in check.seen.items():
        print(validator, ", ".join(f"{what} {number}" for what, number in sorted(seen.items())))
        files = seen["files"]
        for what in ("valid files", "known faults", "accepted", "jury faults") + \
                (("model answers judged",) if validator != "pathvalid" else ()):
            if seen.get(what, 0) < files // 20:
                check.problems.append(f"{validator}: too few {what} to show anything")
        for kind in LAYOUT_FAULTS:
            if not seen.get(f"fault {kind.__name__}"):
                check.problems.append(f"{validator}: the fault {kind.__name__} was never made")
    for problem in check.problems[:20]:
        print(problem)
    print(f"{3 * options.count} tasks, {small} small paths tried in every order, {len(check.problems)} problems")
    return 1 if check.problems else 0


if __name__ == "__main__":
    sys.exit(main())
