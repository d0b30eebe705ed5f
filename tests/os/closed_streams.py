#!/usr/bin/env python3
"""Starts the kit's programs and the grading systems' front ends with one or
more of the standard descriptors 0, 1 and 2 closed, from a table of cases,
and compares the exit code, the streams that stay open and the message
files byte for byte.

The table has the form of the end-to-end tables (tests/e2e/runner.py:
values, continued lines, comments, shared files before the first case). A
case starts with "case: TITLE"; its lines:

  program: NAME              the program, bin/NAME of the build
  checkers: NAMES            the case runs once for each of these checkers,
                             with {checker} in the program, the arguments and
                             the expected bytes replaced by its name
  closed: FDS                the descriptors closed when the program starts
  file NAME: VALUE           a file with exactly these bytes
  dir NAME                   a directory
  args: WORDS                the arguments, split like a shell line
  stdin: VALUE               standard input bytes, where it stays open
  stdin-file: NAME           standard input from that file of the case's
  stdout: VALUE              the expected standard output (default: empty)
  stderr: VALUE              the expected standard error (default: empty)
  stdout-match: REGEX        in place of stdout: a Python regular expression
                             over bytes that the whole stream must match
  result NAME: VALUE         after the run, file NAME holds exactly these bytes
  exit: N                    the expected exit code

Usage: closed_streams.py --bin-dir BIN TABLE...   (POSIX only)
"""

import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from runner import file_entry, make_files, parse_value, run_options, run_tables, table_lines  # noqa: E402


class Case:
    def __init__(self, title, line):
        self.title = title
        self.line = line
        self.program = None
        self.checkers = [None]
        self.closed = []
        self.files = []
        self.args = []
        self.stdin = b""
        self.stdin_file = None
        self.streams = {"stdout": (b"", None), "stderr": (b"", None)}  # (bytes, regex)
        self.results = []  # (name, bytes)
        self.exit = None


def read_table(path):
    cases = []
    shared = []
    current = None
    for where, number, key, words, rest in table_lines(path):
        if key == "case":
            current = Case(rest, number)
            current.files = list(shared)
            cases.append(current)
            continue
        entry = file_entry(words, rest, where, kinds=("file", "dir"))
        if entry is not None:
            (shared if current is None else current.files).append(entry)
            continue
        if current is None:
            raise ValueError(f"{where}: line before the first case")
        if key == "program":
            current.program = rest
        elif key == "checkers":
            current.checkers = rest.split()
        elif key == "closed":
            current.closed = [int(fd) for fd in rest.split()]
            if not current.closed or any(fd not in (0, 1, 2) for fd in current.closed):
                raise ValueError(f"{where}: closed takes descriptors 0, 1 and 2")
        elif key == "args":
            current.args = shlex.split(rest)
        elif key == "stdin":
            current.stdin = parse_value(rest, where)
        elif key == "stdin-file":
            current.stdin_file = rest
        elif key in ("stdout", "stderr"):
            current.streams[key] = (parse_value(rest, where), None)
        elif key == "stdout-match":
            current.streams["stdout"] = (None, rest.encode("latin-1"))
        elif words[0] == "result":
            current.results.append((words[1], parse_value(rest, where)))
        elif key == "exit":
            current.exit = int(rest)
        else:
            raise ValueError(f"{where}: unknown line {key!r}")
    for case in cases:
        if case.program is None or case.exit is None or not case.closed:
            raise ValueError(f"{path}:{case.line}: a case needs a program, closed descriptors and an exit code")
    # One case for each checker it names.
    return [(case, checker) for case in cases for checker in case.checkers]


def named(value, checker):
    if checker is None:
        return value
    return value.replace("{checker}", checker) if isinstance(value, str) else value.replace(b"{checker}",
                                                                                            checker.encode())


def run(case, checker, bin_dir, keep):
    work = tempfile.mkdtemp(prefix="closed-streams-")
    try:
        make_files(case.files, work)
        program = os.path.join(bin_dir, named(case.program, checker))
        if not os.path.exists(program):
            return f"no program {program}"
        stdin_path = os.path.join(work, ".stdin")
        if case.stdin_file is not None:
            stdin_path = os.path.join(work, named(case.stdin_file, checker))
        else:
            with open(stdin_path, "wb") as f:
                f.write(case.stdin)
        # Every stream is a file of the case's, so that nothing blocks; the
        # child closes the ones of the case before the program starts.
        streams = {"stdout": os.path.join(work, ".stdout"), "stderr": os.path.join(work, ".stderr")}
        with open(stdin_path, "rb") as stdin, open(streams["stdout"], "wb") as out, \
                open(streams["stderr"], "wb") as err:
            def close_them():
                for fd in case.closed:
                    os.close(fd)
            try:
                done = subprocess.run([program] + [named(a, checker) for a in case.args], cwd=work, stdin=stdin,
                                      stdout=out, stderr=err, preexec_fn=close_them, timeout=60)
            except subprocess.TimeoutExpired:
                return "no end within 60 s"
        problems = []
        if done.returncode != case.exit:
            problems.append(f"exit code {done.returncode}, expected {case.exit}")
        for fd, stream in ((1, "stdout"), (2, "stderr")):
            with open(streams[stream], "rb") as f:
                got = f.read()
            if fd in case.closed:
                continue
            expected, regex = case.streams[stream]
            if regex is not None:
                if not re.fullmatch(named(regex, checker), got, re.DOTALL):
                    problems.append(f"{stream} {got[:300]!r}\n      does not match {regex[:300]!r}")
            elif got != named(expected, checker):
                problems.append(f"{stream} {got[:300]!r}\n      expected {named(expected, checker)[:300]!r}")
        for name, expected in case.results:
            path = os.path.join(work, name)
            if not os.path.isfile(path):
                problems.append(f"no file {name}")
                continue
            with open(path, "rb") as f:
                got = f.read()
            if got != named(expected, checker):
                problems.append(f"{name} {got[:300]!r}\n      expected {named(expected, checker)[:300]!r}")
        return "; ".join(problems) or None
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


class Entry:
    """A case as run for one checker, titled with it."""

    def __init__(self, case, checker):
        self.case, self.checker = case, checker
        self.line = case.line
        self.title = case.title if checker is None else f"{case.title} [{checker}]"


def main():
    options = run_options(__doc__).parse_args()
    bin_dir = os.path.abspath(options.bin_dir)
    return run_tables(options, lambda path: [Entry(c, k) for c, k in read_table(path)],
                      lambda entry: run(entry.case, entry.checker, bin_dir, options.keep))


if __name__ == "__main__":
    sys.exit(main())
