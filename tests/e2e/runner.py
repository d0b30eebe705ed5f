#!/usr/bin/env python3
"""Runs the kit's programs, the grading systems' front ends and the
validators' forms on files with exact bytes, from tables of cases, and
compares the exit code, standard output and standard error and the files
left behind byte for byte.

A table is a text file of cases. A case starts with a line "case: TITLE";
the lines after it until the next case give its parts:

  program: NAME              the program to run, bin/NAME of the build (the
                             kit's programs also bin/NAME/NAME; a front end
                             is SYSTEM/CHECKER); else the table's "program:"
                             line before the first case
  checkers: NAMES            the case runs once for each of these names,
                             every {checker} in its lines replaced by the
                             name, titled "TITLE [NAME]"
  file NAME: VALUE           a file with exactly these bytes
  fifo NAME: VALUE           a FIFO; a writer feeds it these bytes
  dir NAME                   a directory
  chmod NAME: MODE           permission bits (octal) of a file made above
  sandbox: NAME              the program is copied into the case's folder
                             under this name and started from there, as a
                             system that copies only the checker does
  cwd: DIR                   the working directory, inside the case's folder
                             (default: the folder itself)
  args: WORDS                the arguments, split like a shell line
  stdin: VALUE               standard input bytes (default: empty), from a file
  stdin-from: SOURCE         standard input from elsewhere: pipe (the stdin
                             bytes through a pipe closed behind them), null
                             (/dev/null), dir (opened on the case's folder,
                             which cannot be read) or file NAME (a file of
                             the case's)
  stdout-to: full|closed     standard output to /dev/full, where every write
                             fails, or to a pipe whose reader is closed
  closed: FDS                POSIX: these standard descriptors (0, 1, 2) are
                             closed when the program starts; a closed
                             stream is not compared
  as-user: nobody            run without root's rights; skipped if unable
  stdout: VALUE              the expected standard output (default: empty)
  stderr: VALUE              the expected standard error (default: empty)
  stdout-match: REGEX        in place of stdout: a Python regular expression
  stderr-match: REGEX        over bytes (the rest of the line, read as
                             latin-1) that the whole stream must match
  report: N                  after the stdout bytes, the runtime-error
                             report of number N
  result NAME: VALUE         after the run, file NAME holds exactly these bytes
  result-match NAME: REGEX   ... bytes that match the expression
  only-files DIR: NAMES      after the run, DIR holds exactly these entries
  exit: N                    the expected exit code
  timeout: SECONDS           (default 20)
  only: posix|windows        run only on that platform
  sanitizers: no             skip when CHECKKIT_SANITIZERS is set in the
                             environment (a sanitized build): for cases that
                             fault on purpose, whose signals the sanitizers
                             take over
  missing: HANDLES           Windows: the program starts without these
                             standard handles (stdin, stdout, stderr)
  command-line: VALUE        Windows: the program's whole command line,
                             exactly these bytes, given by a real process
                             start (in place of args)
  hold NAME                  Windows: another process holds file NAME open
                             for reading while the program runs (allowing
                             any sharing, so only the program's own share
                             mode can make its open fail)

VALUE is a sequence of double-quoted strings, each optionally followed by
*COUNT to repeat it; escapes: \\r \\n \\t \\0 \\\\ \\" \\xHH. A line ending in
a backslash goes on on the next line; # starts a comment line. File, fifo,
dir and chmod lines before the first case are made for every case, before
the case's own; a case's file of the same name replaces the shared one.

In the expected bytes (stdout, stderr, result) and in a command-line,
{prog} stands for the program's full path as the program itself reports
it; in a REGEX, {prog} stands for that path escaped, and {report:N}
for the runtime-error report of number N. A report is written as the
program writes it: by a front end (a program SYSTEM/NAME) in lines that end
in LF, by the kit's programs in lines that end in CR LF; on Windows every
location in it must also lie inside the program file.

The Windows programs run under a wrapper (wine) and report Windows paths;
a case that needs a Windows process start is skipped elsewhere, and one
that closes descriptors is skipped on Windows.
"""

import argparse
import itertools
import os
import re
import shlex
import shutil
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
        self.files = []  # (kind, name, bytes or mode), the shared ones first
        self.shared_files = []  # the table's, made unless the case has its own
        self.sandbox = None
        self.cwd = ""
        self.args = []
        self.stdin = b""
        self.stdin_from = None  # None, "pipe", "null", "dir" or ("file", NAME)
        self.stdout_to = None
        self.closed = []
        self.as_user = None
        self.stdout = b""
        self.stdout_match = None  # regex text
        self.stderr = b""
        self.stderr_match = None
        self.report = None
        self.results = []  # (name, bytes or None, regex text or None)
        self.only_files = []  # (dir, sorted names)
        self.exit = None
        self.timeout = 20.0
        self.only = None
        self.sanitizers = True
        self.command_line = None
        self.hold = None
        self.missing = ""


def table_lines(path):
    """Yields (where, number, text) for each line of a table that is not
    blank or a comment, continued lines joined and the text stripped."""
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
        if stripped and not stripped.startswith("#"):
            yield f"{path}:{number}", number, stripped


def split_line(text):
    """(key, words, rest): `key` is the text before the first colon, `words`
    that split into its first word and the remainder, `rest` the text after
    the colon."""
    key, _, rest = text.partition(":")
    key, rest = key.strip(), rest.strip()
    return key, key.split(None, 1), rest


def file_entry(words, rest, where):
    """The (kind, name, bytes or mode) of a line that makes a file, a FIFO or
    a directory or sets permission bits; else None."""
    if words[0] in ("file", "fifo") and len(words) == 2:
        return (words[0], words[1], parse_value(rest, where))
    if words[0] == "dir" and len(words) == 2 and not rest:
        return ("dir", words[1], None)
    if words[0] == "chmod" and len(words) == 2:
        return ("chmod", words[1], int(rest, 8))
    return None


def choice(where, key, rest, allowed):
    if rest not in allowed:
        raise ValueError(f"{where}: {key}: takes {' or '.join(allowed)}")
    return rest


def read_line(case, where, key, words, rest):
    """Sets the part of `case` that one of its lines gives."""
    entry = file_entry(words, rest, where)
    if entry is not None:
        case.files.append(entry)
    elif key == "program":
        case.program = rest
    elif key == "checkers":
        pass  # taken when the case is read
    elif key == "sandbox":
        case.sandbox = rest
    elif key == "cwd":
        case.cwd = rest
    elif key == "args":
        case.args = shlex.split(rest)
    elif key == "stdin":
        case.stdin = parse_value(rest, where)
    elif key == "stdin-from":
        source = rest.split(None, 1)
        if len(source) == 2 and source[0] == "file":
            case.stdin_from = ("file", source[1])
        else:
            case.stdin_from = choice(where, key, rest, ("pipe", "null", "dir", "file NAME"))
    elif key == "stdout-to":
        case.stdout_to = choice(where, key, rest, ("full", "closed"))
    elif key == "closed":
        case.closed = [int(fd) for fd in rest.split() if fd.isdigit()]
        if len(case.closed) != len(rest.split()) or not case.closed or any(fd > 2 for fd in case.closed):
            raise ValueError(f"{where}: closed: takes descriptors 0, 1 and 2")
    elif key == "as-user":
        case.as_user = choice(where, key, rest, ("nobody",))
    elif key in ("stdout", "stderr"):
        setattr(case, key, parse_value(rest, where))
    elif key in ("stdout-match", "stderr-match"):
        setattr(case, key[:6] + "_match", rest)
    elif key == "report":
        case.report = int(rest)
    elif words[0] == "result" and len(words) == 2:
        case.results.append((words[1], parse_value(rest, where), None))
    elif words[0] == "result-match" and len(words) == 2:
        case.results.append((words[1], None, rest))
    elif words[0] == "only-files" and len(words) == 2:
        case.only_files.append((words[1], sorted(rest.split())))
    elif key == "exit":
        case.exit = int(rest)
    elif key == "timeout":
        case.timeout = float(rest)
    elif key == "only":
        case.only = choice(where, key, rest, ("posix", "windows"))
    elif key == "sanitizers":
        case.sanitizers = choice(where, key, rest, ("yes", "no")) == "yes"
    elif key == "missing":
        letters = {"stdin": "i", "stdout": "o", "stderr": "e"}
        if not rest or any(word not in letters for word in rest.split()):
            raise ValueError(f"{where}: missing: takes stdin, stdout and stderr")
        case.missing = "".join(letters[word] for word in rest.split())
    elif key == "command-line":
        case.command_line = parse_value(rest, where)
    elif words[0] == "hold" and len(words) == 2 and not rest:
        case.hold = words[1]
    else:
        raise ValueError(f"{where}: unknown line {key!r}")


def read_table(path):
    """The cases of a table, one for each checker of a case that names
    checkers."""
    blocks = []  # (title, number, lines)
    default_program = None
    shared = []
    for where, number, text in table_lines(path):
        key, words, rest = split_line(text)
        if key == "case":
            blocks.append((rest, number, []))
        elif blocks:
            blocks[-1][2].append((where, text))
        elif key == "program":
            default_program = rest
        elif file_entry(words, rest, where) is not None:
            shared.append(file_entry(words, rest, where))
        else:
            raise ValueError(f"{where}: line before the first case")
    cases = []
    for title, number, lines in blocks:
        checkers = [None]
        for where, text in lines:
            key, _, rest = split_line(text)
            if key == "checkers":
                checkers = rest.split()
                if not checkers:
                    raise ValueError(f"{where}: checkers: takes names")
        for checker in checkers:
            case = Case(title if checker is None else f"{title} [{checker}]", number)
            case.program = default_program
            case.shared_files = list(shared)
            for where, text in lines:
                read_line(case, where, *split_line(text if checker is None else text.replace("{checker}", checker)))
            own = {name for kind, name, _ in case.files if kind != "chmod"}
            case.files = [f for f in shared if f[1] not in own] + case.files
            if case.program is None or case.exit is None:
                raise ValueError(f"{path}:{number}: a case needs a program and an exit code")
            if case.report is not None and case.stdout_match is not None:
                raise ValueError(f"{path}:{number}: report: follows stdout bytes, not a stdout-match")
            cases.append(case)
    return cases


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


def feed_fifo(path, data):
    try:
        with open(path, "wb") as f:
            f.write(data)
    except OSError:
        pass


def drop_rights():
    os.setgid(65534)
    os.setuid(65534)


# The report that the kit's programs write, with the number, the place and
# the frames as groups 1, 2 and 3 and on.
REPORT = re.compile(
    rb"Runtime error (\d+) at 0x([0-9A-F]{8})\r\n  0x([0-9A-F]{8})\r\n(?:  0x[0-9A-F]{8}\r\n)*\r\n\Z"
)


def report_pattern(number, end, k):
    """The report of `number` with lines ending in `end` as a regular
    expression; group "reportK" is the whole report, and the first frame
    is the place."""
    end = re.escape(end)
    return (rb"(?P<report%d>Runtime error %d at 0x(?P<place%d>[0-9A-F]{8})%s  0x(?P=place%d)%s(?:  0x[0-9A-F]{8}%s)*%s)"
            % (k, number, k, end, k, end, end, end))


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

    def skip_reason(self, case):
        if case.only and case.only != self.platform:
            return f"only on {case.only}"
        if not case.sanitizers and os.environ.get("CHECKKIT_SANITIZERS"):
            return "faults on purpose, and the sanitizers take over such faults"
        if case.as_user and os.geteuid() == 0 and self.platform != "posix":
            return "dropping rights works only natively"
        if self.platform != "windows" and (case.command_line is not None or case.hold is not None or case.missing):
            return "needs a Windows process start"
        if self.platform == "windows" and case.closed:
            return "closes POSIX descriptors"
        return None

    def run(self, case):
        """Returns None when the case passed, or the reason it failed, or
        ("skip", reason)."""
        why = self.skip_reason(case)
        if why:
            return ("skip", why)
        program = self.program_path(case.program)
        if not os.path.exists(program):
            return f"no program {program}"
        work = tempfile.mkdtemp(prefix="case-")  # the case's folder
        aside = tempfile.mkdtemp(prefix="case-streams-")  # the runner's own files
        writers = []
        try:
            writers = make_files(case.files, work)
            if case.sandbox:
                copy = os.path.join(work, case.sandbox + self.suffix)
                shutil.copy2(program, copy)
                program = os.path.realpath(copy)
            cwd = os.path.join(work, case.cwd)
            os.makedirs(cwd, exist_ok=True)
            return self.started(case, program, work, cwd, aside)
        finally:
            for w in writers:
                w.join(timeout=1)
            if not self.keep:
                shutil.rmtree(work, ignore_errors=True)
            shutil.rmtree(aside, ignore_errors=True)

    def started(self, case, program, work, cwd, aside):
        """Starts the program of a case whose files are made and judges
        the run."""
        # A Windows parent is needed to give a command line as it is, to
        # hold a file without sharing, to pass a Windows pipe or to see an
        # exit code above 255 whole.
        launched = self.platform == "windows" and (
            case.command_line is not None or case.hold is not None or case.stdin_from == "pipe" or case.missing
        )
        reported = self.reported_path(program)
        command = self.wrapper + [program] + case.args
        if launched:
            line = case.command_line
            if line is None:
                line = subprocess.list2cmdline([reported] + case.args).encode("latin-1")
            with open(os.path.join(cwd, ".line"), "wb") as f:
                f.write(line.replace(b"{prog}", reported.encode()))
            if case.stdin_from == "pipe":
                with open(os.path.join(cwd, ".stdin"), "wb") as f:
                    f.write(case.stdin)
            command = self.wrapper + [
                self.program_path("winlaunch"),
                reported,
                ".line",
                ".exit",
                case.hold or "-",
                ".stdin" if case.stdin_from == "pipe" else "-",
            ] + ([case.missing] if case.missing else [])

        opened = []  # descriptors and files to close after the run

        def later(thing):
            opened.append(thing)
            return thing

        given = {}
        if case.stdin_from == "pipe" and not launched:
            given["input"] = case.stdin
        elif case.stdin_from == "null":
            given["stdin"] = later(os.open(os.devnull, os.O_RDONLY))
        elif case.stdin_from == "dir":
            given["stdin"] = later(os.open(work, os.O_RDONLY))
        elif isinstance(case.stdin_from, tuple):
            given["stdin"] = later(open(os.path.join(work, case.stdin_from[1]), "rb"))
        else:
            with open(os.path.join(aside, "stdin"), "wb") as f:
                f.write(case.stdin)
            given["stdin"] = later(open(os.path.join(aside, "stdin"), "rb"))
        streams = {}
        for name in ("stdout", "stderr"):
            if case.closed:
                # Files, so that nothing blocks on a stream that the child
                # closes before the program starts.
                streams[name] = later(open(os.path.join(aside, name), "w+b"))
            else:
                streams[name] = subprocess.PIPE
        if case.stdout_to == "full":
            streams["stdout"] = later(open("/dev/full", "wb"))
        elif case.stdout_to == "closed":
            closed_read, closed_write = os.pipe()
            os.close(closed_read)
            streams["stdout"] = later(closed_write)

        def in_child():
            if case.as_user and os.geteuid() == 0:
                drop_rights()
            for fd in case.closed:
                os.close(fd)

        # Root drops its rights in the child; for anyone else the
        # permission bits already apply.
        if case.as_user and os.geteuid() == 0:
            os.chmod(work, 0o755)
        try:
            try:
                done = subprocess.run(command, cwd=cwd, **given, **streams, timeout=case.timeout,
                                      preexec_fn=in_child if case.as_user or case.closed else None)
            except subprocess.TimeoutExpired:
                return f"no end within {case.timeout} s"
            except OSError as error:
                if not case.as_user or os.geteuid() != 0:
                    return f"cannot start the program: {error}"
                # The build lies where the unprivileged user cannot reach it.
                return ("skip", f"cannot run the program without root's rights: {error}")
            for name in ("stdout", "stderr"):
                if case.closed:
                    streams[name].seek(0)
                    setattr(done, name, streams[name].read())
        finally:
            for thing in opened:
                if isinstance(thing, int):
                    os.close(thing)
                else:
                    thing.close()
        if launched:
            try:
                with open(os.path.join(cwd, ".exit")) as f:
                    done.returncode = int(f.read())
            except OSError:
                return f"the launcher failed: {done.stderr[:300]!r}"
        if case.stdout_to is not None:
            done.stdout = b""
        return self.judged(case, done, program, work)

    def judged(self, case, done, program, work):
        """The problems of a finished run, or None."""
        reported = self.reported_path(program)
        problems = []
        if done.returncode != case.exit:
            problems.append(f"exit code {done.returncode}, expected {case.exit}")
        # A front end's report has lines that end in LF, a kit program's CR LF.
        form = b"\n" if "/" in case.program else b"\r\n"
        for fd, stream in ((1, "stdout"), (2, "stderr")):
            if fd in case.closed:
                continue
            exact, regex = getattr(case, stream), getattr(case, stream + "_match")
            report = case.report if stream == "stdout" else None
            problem = self.compare(stream, getattr(done, stream), exact, regex, report, reported, form, program)
            if problem:
                problems.append(problem)
        for name, exact, regex in case.results:
            path = os.path.join(work, name)
            if not os.path.isfile(path):
                problems.append(f"no file {name}")
                continue
            with open(path, "rb") as f:
                problem = self.compare(name, f.read(), exact, regex, None, reported, form, program)
            if problem:
                problems.append(problem)
        for folder, names in case.only_files:
            found = sorted(os.listdir(os.path.join(work, folder)))
            if found != names:
                problems.append(f"{folder} holds {found}, expected {names}")
        if problems and self.wrapper and done.stderr:
            # What the wrapper said when it could not start the program.
            problems.append(f"standard error {done.stderr[-300:]!r}")
        return "; ".join(problems) or None

    def compare(self, what, got, exact, regex, report, reported, form, program):
        """Why `got` is not the bytes `exact` (or, with a report number, those
        bytes and then the report) or does not match `regex`; or None."""
        if regex is None and report is None:
            expected = exact.replace(b"{prog}", reported.encode())
            if got != expected:
                return f"{what} {got[:600]!r}\n      expected {expected[:600]!r}"
            return None
        if regex is None:
            source = re.escape(exact).replace(re.escape(b"{prog}"), b"{prog}") + b"{report:%d}" % report
            shown = f"{exact[:600]!r} and report {report}"
        else:
            source = regex.encode("latin-1")
            shown = repr(regex[:600])
        count = itertools.count()
        source = re.sub(rb"\{report:(\d+)\}", lambda m: report_pattern(int(m.group(1)), form, next(count)), source)
        source = source.replace(b"{prog}", re.escape(reported.encode()))
        m = re.compile(source, re.DOTALL).fullmatch(got)
        if not m:
            return f"{what} {got[:600]!r}\n      does not match {shown}"
        if self.platform == "windows":
            # The Windows programs are linked statically: every location,
            # frames included, lies inside the file.
            size = os.path.getsize(program)
            for name, text in m.groupdict().items():
                if name.startswith("report") and text is not None:
                    outside = [p for p in re.findall(rb"0x([0-9A-F]{8})", text) if int(p, 16) >= size]
                    if outside:
                        return f"{what}: report locations outside the program: {outside[:5]!r}"
        return None


def run_options(description):
    """The command line of the runner."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--bin-dir", required=True, help="folder of the built programs")
    parser.add_argument("--exe-suffix", default="")
    parser.add_argument("--wrapper", default="", help="command that starts a program, e.g. wine")
    parser.add_argument("--platform", default="posix", choices=["posix", "windows"])
    parser.add_argument("--keep", action="store_true", help="keep the cases' folders")
    parser.add_argument("-k", "--filter", default="", help="run only cases whose title holds this")
    parser.add_argument("--programs", type=lambda text: text.split(","), default=None,
                        help="run only the cases of these programs (for a front end SYSTEM/NAME: of NAME), "
                             "as in a build that makes no others; the rest are skipped")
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
            program = os.path.basename(case.program)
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
