#!/usr/bin/env python3
"""Runs the grading systems' front ends as each system starts them, from
tables of cases, and compares every stream and message file byte for byte
and the exit code.

A table is a text file of cases, in the form of the end-to-end tables
(tests/e2e/runner.py: values, continued lines, comments, shared files
before the first case). A case starts with "case: TITLE"; its lines:

  program: SYSTEM/CHECKER    the front end, bin/SYSTEM/CHECKER of the build
  file NAME: VALUE           a file with exactly these bytes
  dir NAME                   a directory
  chmod NAME: MODE           permission bits (octal) of a file made above
  sandbox: NAME              the program is copied into the case's folder
                             under this name and started from there, as a
                             system that copies only the checker does
  cwd: DIR                   the working directory, inside the case's folder
                             (default: the folder itself)
  args: WORDS                the arguments, split like a shell line
  stdin: VALUE               standard input bytes (default: empty)
  stdin-from: null|dir       standard input from /dev/null, or opened on a
                             directory (which cannot be read)
  stdout-to: full            standard output to /dev/full, where every write fails
  stdout: VALUE              the expected standard output (default: empty)
  stderr: VALUE              the expected standard error (default: empty)
  stdout-match: REGEX        in place of stdout: a Python regular expression
  stderr-match: REGEX        over bytes that the whole stream must match
  result NAME: VALUE         after the run, file NAME holds exactly these bytes
  result-match NAME: REGEX   ... bytes that match the expression
  only-files DIR: NAMES      after the run, DIR holds exactly these entries
  exit: N                    the expected exit code
  only: posix|windows        run only on that platform
  sanitizers: no             skip when CHECKKIT_SANITIZERS is set (a
                             sanitized build): for faults made on purpose

In a REGEX, {report:N} stands for the runtime-error report of number N as
the front ends write it (UTF-8 lines with LF), and {prog} for the
program's path as the program reports it, escaped. Values may hold {prog}
as well. The Windows front ends run under a wrapper (wine), with Windows
paths in the messages.
"""

import os
import re
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from runner import file_entry, make_files, parse_value, run_options, run_tables, table_lines  # noqa: E402

REPORT = rb"Runtime error %d at 0x([0-9A-F]{8})\n  0x\1\n(?:  0x[0-9A-F]{8}\n)*\n"


class Case:
    def __init__(self, title, line):
        self.title = title
        self.line = line
        self.program = None
        self.files = []
        self.sandbox = None
        self.cwd = ""
        self.args = []
        self.stdin = b""
        self.stdin_from = None
        self.stdout_full = False
        self.streams = {"stdout": (b"", None), "stderr": (b"", None)}  # (bytes, regex text)
        self.results = []  # (name, bytes or None, regex text or None)
        self.only_files = []  # (dir, names)
        self.exit = None
        self.sanitizers = True
        self.only = None


def read_table(path):
    cases = []
    shared = []
    default_program = None
    current = None
    for where, number, key, words, rest in table_lines(path):
        if key == "case":
            current = Case(rest, number)
            current.program = default_program
            current.files = list(shared)
            cases.append(current)
            continue
        entry = file_entry(words, rest, where, kinds=("file", "dir", "chmod"))
        if entry is not None:
            (shared if current is None else current.files).append(entry)
            continue
        if current is None:
            if key == "program":
                default_program = rest
                continue
            raise ValueError(f"{where}: line before the first case")
        if key == "program":
            current.program = rest
        elif key == "sandbox":
            current.sandbox = rest
        elif key == "cwd":
            current.cwd = rest
        elif key == "args":
            current.args = shlex.split(rest)
        elif key == "stdin":
            current.stdin = parse_value(rest, where)
        elif key == "stdin-from":
            if rest not in ("null", "dir"):
                raise ValueError(f"{where}: stdin-from takes null or dir")
            current.stdin_from = rest
        elif key == "stdout-to":
            if rest != "full":
                raise ValueError(f"{where}: stdout-to takes full")
            current.stdout_full = True
        elif key in ("stdout", "stderr"):
            current.streams[key] = (parse_value(rest, where), None)
        elif key in ("stdout-match", "stderr-match"):
            current.streams[key[:6]] = (None, rest)
        elif words[0] == "result":
            current.results.append((words[1], parse_value(rest, where), None))
        elif words[0] == "result-match":
            current.results.append((words[1], None, rest))
        elif words[0] == "only-files":
            current.only_files.append((words[1], sorted(rest.split())))
        elif key == "exit":
            current.exit = int(rest)
        elif key == "only":
            if rest not in ("posix", "windows"):
                raise ValueError(f"{where}: only takes posix or windows")
            current.only = rest
        elif key == "sanitizers":
            current.sanitizers = rest != "no"
        else:
            raise ValueError(f"{where}: unknown line {key!r}")
    for case in cases:
        # A case's own file replaces a shared one of the same name.
        seen = {}
        for entry in case.files:
            if entry[0] != "chmod":
                seen[entry[1]] = entry
        case.files = [e for e in case.files if e[0] == "chmod" or seen[e[1]] is e]
        if case.program is None or case.exit is None:
            raise ValueError(f"{path}:{case.line}: a case needs a program and an exit code")
    return cases


def pattern(text, program):
    source = text.encode("latin-1")
    source = re.sub(rb"\{report:(\d+)\}", lambda m: REPORT % int(m.group(1)), source)
    source = source.replace(b"{prog}", re.escape(program.encode()))
    return re.compile(source, re.DOTALL)


def compare(what, got, expected, regex, program):
    if regex is not None:
        if not pattern(regex, program).fullmatch(got):
            return f"{what} {got[:600]!r}\n      does not match {regex[:600]!r}"
        return None
    expected = expected.replace(b"{prog}", program.encode())
    if got != expected:
        return f"{what} {got[:600]!r}\n      expected {expected[:600]!r}"
    return None


class Platform:
    def __init__(self, options):
        self.name = options.platform
        self.suffix = options.exe_suffix
        self.wrapper = shlex.split(options.wrapper) if options.wrapper else []

    def reported(self, path):
        """A program's path as the program itself reports it."""
        return "Z:" + path.replace("/", "\\") if self.name == "windows" else path


def run(case, bin_dir, keep, platform):
    work = tempfile.mkdtemp(prefix="frontends-")
    try:
        make_files(case.files, work)
        program = os.path.realpath(os.path.join(bin_dir, case.program + platform.suffix))
        if not os.path.exists(program):
            return f"no program {program}"
        if case.sandbox:
            copy = os.path.join(work, case.sandbox + platform.suffix)
            shutil.copy2(program, copy)
            program = os.path.realpath(copy)
        cwd = os.path.join(work, case.cwd)
        os.makedirs(cwd, exist_ok=True)
        if case.stdin_from == "null":
            stdin = os.open(os.devnull, os.O_RDONLY)
        elif case.stdin_from == "dir":
            stdin = os.open(work, os.O_RDONLY)
        else:
            stdin_path = os.path.join(work, ".stdin")
            with open(stdin_path, "wb") as f:
                f.write(case.stdin)
            stdin = os.open(stdin_path, os.O_RDONLY)
            os.unlink(stdin_path)
        stdout = open("/dev/full", "wb") if case.stdout_full else subprocess.PIPE
        try:
            done = subprocess.run(platform.wrapper + [program] + case.args, cwd=cwd, stdin=stdin, stdout=stdout,
                                  stderr=subprocess.PIPE, timeout=20)
        except subprocess.TimeoutExpired:
            return "no end within 20 s"
        finally:
            os.close(stdin)
            if case.stdout_full:
                stdout.close()
        if case.stdout_full:
            done.stdout = b""
        program = platform.reported(program)
        problems = []
        if done.returncode != case.exit:
            problems.append(f"exit code {done.returncode}, expected {case.exit}")
        for stream in ("stdout", "stderr"):
            expected, regex = case.streams[stream]
            problem = compare(stream, getattr(done, stream), expected, regex, program)
            if problem:
                problems.append(problem)
        for name, expected, regex in case.results:
            path = os.path.join(work, name)
            if not os.path.isfile(path):
                problems.append(f"no file {name}")
                continue
            with open(path, "rb") as f:
                problem = compare(name, f.read(), expected, regex, program)
            if problem:
                problems.append(problem)
        for folder, names in case.only_files:
            found = sorted(os.listdir(os.path.join(work, folder)))
            if found != names:
                problems.append(f"{folder} holds {found}, expected {names}")
        return "; ".join(problems) or None
    finally:
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def main():
    parser = run_options(__doc__)
    parser.add_argument("--checkers", type=lambda text: text.split(","), default=None,
                        help="the programs whose front ends this build makes; cases of others are skipped")
    options = parser.parse_args()
    bin_dir = os.path.abspath(options.bin_dir)
    platform = Platform(options)

    def run_case(case):
        checker = os.path.basename(case.program)
        if options.checkers is not None and checker not in options.checkers:
            return ("skip", f"this build makes no front ends of {checker}")
        if case.only and case.only != platform.name:
            return ("skip", f"only on {case.only}")
        if not case.sanitizers and os.environ.get("CHECKKIT_SANITIZERS"):
            return ("skip", "the sanitizers take over faults made on purpose")
        return run(case, bin_dir, options.keep, platform)

    return run_tables(options, read_table, run_case)


if __name__ == "__main__":
    sys.exit(main())
