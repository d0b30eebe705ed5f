#!/usr/bin/env python3
"""Runs the kit's programs on files with exact bytes and compares standard
output byte for byte and the exit code, from tables of cases.

A table is a text file of cases. A case starts with a line "case: TITLE";
the lines after it until the next case give its parts:

  program: NAME              the program to run (else the table's "program:"
                             line before the first case)
  file NAME: VALUE           a file with exactly these bytes
  fifo NAME: VALUE           a FIFO; a writer feeds it these bytes
  dir NAME                   a directory
  chmod NAME: MODE           permission bits (octal) of a file made above
  args: WORDS                the arguments, split like a shell line
  stdin: VALUE               standard input bytes (default: empty)
  stdout-to: full|closed     standard output to /dev/full or a closed pipe
  as-user: nobody            run without root's rights; skipped if unable
  stdout: VALUE              the expected output bytes
  stdout-match: REGEX        in place of stdout: a Python regular expression
                             over bytes (the rest of the line, read as
                             latin-1) that the whole output must match
  report: N                  after stdout, a runtime-error report for N
                             (on Windows its locations must also lie
                             inside the program file)
  exit: N                    the expected exit code
  timeout: SECONDS           (default 20)
  only: posix|windows        run only on that platform
  stdin-via: pipe            standard input through a pipe closed behind
                             the bytes (default: a file)
  missing: HANDLES           Windows: the program starts without these
                             standard handles (stdin, stdout, stderr)
  command-line: VALUE        Windows: the program's whole command line,
                             exactly these bytes, given by a real process
                             start (in place of args)
  hold NAME                  Windows: another process holds file NAME open
                             for reading while the program runs (allowing
                             any sharing, so only the program's own share
                             mode can make its open fail)
  sanitizers: no             skip when CHECKKIT_SANITIZERS is set in the
                             environment (a sanitized build): for cases that
                             fault on purpose, whose signals the sanitizers
                             take over

VALUE is a sequence of double-quoted strings, each optionally followed by
*COUNT to repeat it; escapes: \\r \\n \\t \\0 \\\\ \\" \\xHH. A string may hold
{prog}, the full path of the program as the platform reports it.
A line ending in a backslash goes on on the next line; # starts a comment
line. File, fifo, dir and chmod lines before the first case are made for
every case, before the case's own; a case's file of the same name replaces
the shared one.
"""

import argparse
import os
import re
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile
import threading

_ESCAPES = {"r": b"\r", "n": b"\n", "t": b"\t", "0": b"\0", "\\": b"\\", '"': b'"'}


def parse_value(text, where):
    """Turns a VALUE into bytes."""
    out = bytearray()
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c.isspace():
            i += 1
            continue
        if c != '"':
            raise ValueError(f"{where}: expected a quoted string at {text[i:]!r}")
        i += 1
        piece = bytearray()
        while True:
            if i >= n:
                raise ValueError(f"{where}: unterminated string")
            c = text[i]
            if c == '"':
                i += 1
                break
            if c == "\\":
                e = text[i + 1 : i + 2]
                if e == "x":
                    piece += bytes([int(text[i + 2 : i + 4], 16)])
                    i += 4
                    continue
                if e not in _ESCAPES:
                    raise ValueError(f"{where}: unknown escape \\{e}")
                piece += _ESCAPES[e]
                i += 2
                continue
            piece += c.encode("latin-1")
            i += 1
        m = re.match(r"\s*\*\s*(\d+)", text[i:])
        if m:
            piece = piece * int(m.group(1))
            i += m.end()
        out += piece
    return bytes(out)


class Case:
    def __init__(self, title, line):
        self.title = title
        self.line = line
        self.program = None
        self.files = []  # (kind, name, bytes or mode)
        self.shared_files = []  # the table's, made unless the case has its own
        self.args = []
        self.stdin = b""
        self.stdout_to = None
        self.as_user = None
        self.stdout = b""
        self.stdout_match = None
        self.report = None
        self.exit = None
        self.timeout = 20.0
        self.only = None
        self.sanitizers = True
        self.stdin_via = None
        self.command_line = None
        self.hold = None
        self.missing = ""


def table_lines(path):
    """Yields (where, number, key, words, rest) for each line of a table that
    is not blank or a comment, continued lines joined: `key` is the text
    before the first colon, `words` that split into its first word and the
    remainder, `rest` the text after the colon."""
    with open(path, encoding="latin-1") as f:
        raw = f.read().split("\n")
    k = 0
    while k < len(raw):
        text, number = raw[k], k + 1
        while text.endswith("\\") and not text.endswith("\\\\") and k + 1 < len(raw):
            k += 1
            text = text[:-1] + raw[k].lstrip()
        k += 1
        stripped = text.strip()
        if not stripped or stripped.startswith("#"):
            continue
        key, _, rest = stripped.partition(":")
        key, rest = key.strip(), rest.strip()
        yield f"{path}:{number}", number, key, key.split(None, 1), rest


def file_entry(words, rest, where, kinds=("file", "fifo", "dir", "chmod")):
    """The (kind, name, bytes or mode) of a line that makes a file, a FIFO or
    a directory or sets permission bits, when its kind is among `kinds`;
    else None."""
    if words[0] not in kinds:
        return None
    if words[0] in ("file", "fifo"):
        return (words[0], words[1], parse_value(rest, where))
    if words[0] == "dir":
        return ("dir", words[1], None) if not rest else None
    return ("chmod", words[1], int(rest, 8))


def make_files(files, work):
    """Makes a case's files inside folder `work`, in order; returns the
    started threads that feed its FIFOs."""
    writers = []
    for kind, name, value in files:
        path = os.path.join(work, name)
        if kind == "file":
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(value)
        elif kind == "dir":
            os.makedirs(path, exist_ok=True)
        elif kind == "chmod":
            os.chmod(path, value)
        elif kind == "fifo":
            os.mkfifo(path)
            writers.append(threading.Thread(target=feed_fifo, args=(path, value), daemon=True))
    for w in writers:
        w.start()
    return writers


def read_table(path):
    cases = []
    default_program = None
    default_files = []
    current = None
    for where, number, key, words, rest in table_lines(path):
        if key == "case":
            current = Case(rest, number)
            current.program = default_program
            current.shared_files = list(default_files)
            cases.append(current)
            continue
        entry = file_entry(words, rest, where)
        if current is None:
            if key == "program":
                default_program = rest
                continue
            if entry is not None:
                default_files.append(entry)
                continue
            raise ValueError(f"{where}: line before the first case")
        if entry is not None:
            current.files.append(entry)
        elif key == "program":
            current.program = rest
        elif key == "args":
            current.args = shlex.split(rest)
        elif key == "stdin":
            current.stdin = parse_value(rest, where)
        elif key == "stdout-to":
            current.stdout_to = rest
        elif key == "as-user":
            current.as_user = rest
        elif key == "stdout":
            current.stdout = parse_value(rest, where)
        elif key == "stdout-match":
            try:
                current.stdout_match = re.compile(rest.encode("latin-1"), re.DOTALL)
            except re.error as e:
                raise ValueError(f"{where}: {e}")
        elif key == "report":
            current.report = int(rest)
        elif key == "exit":
            current.exit = int(rest)
        elif key == "timeout":
            current.timeout = float(rest)
        elif key == "only":
            current.only = rest
        elif key == "stdin-via":
            if rest != "pipe":
                raise ValueError(f"{where}: stdin-via: takes pipe")
            current.stdin_via = rest
        elif key == "missing":
            letters = {"stdin": "i", "stdout": "o", "stderr": "e"}
            if not rest or any(word not in letters for word in rest.split()):
                raise ValueError(f"{where}: missing: takes stdin, stdout and stderr")
            current.missing = "".join(letters[word] for word in rest.split())
        elif key == "command-line":
            current.command_line = parse_value(rest, where)
        elif words[0] == "hold" and len(words) == 2 and not rest:
            current.hold = words[1]
        elif key == "sanitizers":
            if rest not in ("yes", "no"):
                raise ValueError(f"{where}: sanitizers: takes yes or no")
            current.sanitizers = rest == "yes"
        else:
            raise ValueError(f"{where}: unknown line {key!r}")
    for case in cases:
        own = {name for kind, name, _ in case.files if kind != "chmod"}
        case.files = [f for f in case.shared_files if f[1] not in own] + case.files
        if case.program is None or case.exit is None:
            raise ValueError(f"{path}:{case.line}: a case needs a program and an exit code")
    return cases


REPORT = re.compile(
    rb"Runtime error (\d+) at 0x([0-9A-F]{8})\r\n  0x([0-9A-F]{8})\r\n(?:  0x[0-9A-F]{8}\r\n)*\r\n\Z"
)


class Runner:
    def __init__(self, options):
        self.bin_dir = os.path.abspath(options.bin_dir)
        self.suffix = options.exe_suffix
        self.wrapper = shlex.split(options.wrapper) if options.wrapper else []
        self.platform = options.platform
        self.keep = options.keep

    def program_path(self, name):
        for sub in ("", name):
            path = os.path.join(self.bin_dir, sub, name + self.suffix)
            if os.path.exists(path):
                return os.path.realpath(path)
        return os.path.realpath(os.path.join(self.bin_dir, name + self.suffix))

    def reported_path(self, path):
        """The program's path as the program itself reports it."""
        if self.platform == "windows":
            return "Z:" + path.replace("/", "\\")
        return path

    def run(self, case):
        """Returns None when the case passed, or the reason it failed, or
        ("skip", reason)."""
        if case.only and case.only != self.platform:
            return ("skip", f"only on {case.only}")
        if not case.sanitizers and os.environ.get("CHECKKIT_SANITIZERS"):
            return ("skip", "faults on purpose, and the sanitizers take over such faults")
        if case.as_user and os.geteuid() == 0 and self.platform != "posix":
            return ("skip", "dropping rights works only natively")
        # A Windows parent is needed to give a command line as it is, to
        # hold a file without sharing, to pass a Windows pipe or to see an
        # exit code above 255 whole.
        launched = self.platform == "windows" and (
            case.command_line is not None or case.hold is not None or case.stdin_via == "pipe" or case.missing
        )
        if self.platform != "windows" and (case.command_line is not None or case.hold is not None or case.missing):
            return ("skip", "needs a Windows process start")
        program = self.program_path(case.program)
        work = tempfile.mkdtemp(prefix="e2e-")
        writers = []
        try:
            writers = make_files(case.files, work)
            preexec = None
            if case.as_user:
                if os.geteuid() == 0:
                    os.chmod(work, 0o755)
                    preexec = drop_rights
                # Not root: the permission bits already apply.
            stdout_target = subprocess.PIPE
            closed_read = None
            if case.stdout_to == "full":
                stdout_target = open("/dev/full", "wb")
            elif case.stdout_to == "closed":
                closed_read, closed_write = os.pipe()
                os.close(closed_read)
                stdout_target = closed_write
            stdin_path = os.path.join(work, ".stdin")
            with open(stdin_path, "wb") as f:
                f.write(case.stdin)
            command = self.wrapper + [program] + case.args
            if launched:
                line = case.command_line
                if line is None:
                    line = subprocess.list2cmdline([self.reported_path(program)] + case.args).encode("latin-1")
                line = line.replace(b"{prog}", self.reported_path(program).encode("latin-1"))
                with open(os.path.join(work, ".line"), "wb") as f:
                    f.write(line)
                command = self.wrapper + [
                    self.program_path("winlaunch"),
                    self.reported_path(program),
                    ".line",
                    ".exit",
                    case.hold or "-",
                    ".stdin" if case.stdin_via == "pipe" else "-",
                ] + ([case.missing] if case.missing else [])
            pipe_input = case.stdin_via == "pipe" and not launched
            with open(stdin_path, "rb") as stdin:
                try:
                    done = subprocess.run(
                        command,
                        cwd=work,
                        **({"input": case.stdin} if pipe_input else {"stdin": stdin}),
                        stdout=stdout_target,
                        stderr=subprocess.PIPE,
                        timeout=case.timeout,
                        preexec_fn=preexec,
                    )
                except subprocess.TimeoutExpired:
                    return f"no end within {case.timeout} s"
                except OSError as error:
                    if preexec is None:
                        return f"cannot start the program: {error}"
                    # The build lies where the unprivileged user cannot reach it.
                    return ("skip", f"cannot run the program without root's rights: {error}")
            if launched:
                try:
                    with open(os.path.join(work, ".exit")) as f:
                        done.returncode = int(f.read())
                except OSError:
                    return f"the launcher failed: {done.stderr[:300]!r}"
            if case.stdout_to == "full":
                stdout_target.close()
            elif case.stdout_to == "closed":
                os.close(stdout_target)
            got = done.stdout if case.stdout_to is None else b""
            expected = case.stdout.replace(b"{prog}", self.reported_path(program).encode("latin-1"))
            problems = []
            if done.returncode != case.exit:
                problems.append(f"exit code {done.returncode}, expected {case.exit}")
            if self.platform == "posix" and done.stderr:
                problems.append(f"wrote to standard error: {done.stderr[:200]!r}")
            if case.stdout_match is not None:
                if not case.stdout_match.fullmatch(got):
                    problems.append(f"stdout {got[:600]!r}\n      does not match {case.stdout_match.pattern[:600]!r}")
            elif case.report is None:
                if got != expected:
                    problems.append(f"stdout {got[:600]!r}\n      expected {expected[:600]!r}")
            else:
                if not got.startswith(expected):
                    problems.append(f"stdout {got[:600]!r}\n      expected to start {expected[:600]!r}")
                else:
                    m = REPORT.match(got[len(expected) :])
                    if not m:
                        problems.append(f"no runtime-error report in {got[len(expected):][:600]!r}")
                    elif int(m.group(1)) != case.report or m.group(2) != m.group(3):
                        problems.append(f"report {got[len(expected):][:200]!r}, expected number {case.report}")
                    elif self.platform == "windows":
                        # The Windows programs are linked statically: every
                        # location, frames included, lies inside the file.
                        size = os.path.getsize(program)
                        places = re.findall(rb"0x([0-9A-F]{8})", got[len(expected) :])
                        outside = [p for p in places if int(p, 16) >= size]
                        if outside:
                            problems.append(f"report locations outside the program: {outside[:5]!r}")
            if problems and self.wrapper and done.stderr:
                # What the wrapper said when it could not start the program.
                problems.append(f"standard error {done.stderr[-300:]!r}")
            return "; ".join(problems) or None
        finally:
            for w in writers:
                w.join(timeout=1)
            if not self.keep:
                shutil.rmtree(work, ignore_errors=True)


def feed_fifo(path, data):
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError:
        pass


def drop_rights():
    os.setgid(65534)
    os.setuid(65534)


def run_options(description):
    """The command line that every runner of case tables takes."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--bin-dir", required=True, help="folder of the built programs")
    parser.add_argument("--exe-suffix", default="")
    parser.add_argument("--wrapper", default="", help="command that starts a program, e.g. wine")
    parser.add_argument("--platform", default="posix", choices=["posix", "windows"])
    parser.add_argument("--keep", action="store_true", help="keep the cases' folders")
    parser.add_argument("-k", "--filter", default="", help="run only cases whose title holds this")
    parser.add_argument("--programs", type=lambda text: text.split(","), default=None,
                        help="run only the cases of these programs (a folder that holds no others); "
                             "the rest are skipped")
    return parser


def run_tables(options, read, run):
    """Runs every case of the tables whose title holds the filter: `read`
    gives a table's cases, `run` a case's result (None when it passed, a
    problem, or ("skip", why)). Prints the failures and skips and the
    totals; returns the exit code."""
    passed = failed = skipped = 0
    for table in options.tables:
        for case in read(table):
            if options.filter not in case.title:
                continue
            name = f"{os.path.basename(table)}:{case.line} {case.title}"
            program = getattr(case, "program", None)
            if options.programs is not None and program not in options.programs:
                result = ("skip", f"{program} is not among the programs given")
            else:
                result = run(case)
            if result is None:
                passed += 1
            elif isinstance(result, tuple):
                skipped += 1
                print(f"SKIP {name}: {result[1]}")
            else:
                failed += 1
                print(f"FAIL {name}\n      {result}")
    print(f"{passed} passed, {failed} failed, {skipped} skipped")
    return 1 if failed else 0


def main():
    options = run_options(__doc__).parse_args()
    return run_tables(options, read_table, Runner(options).run)


if __name__ == "__main__":
    sys.exit(main())
