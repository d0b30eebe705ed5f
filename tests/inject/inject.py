#!/usr/bin/env python3
"""Runs every end-to-end case of the given programs once cleanly, then once
for every platform call N that the clean run made and every way that call
can go wrong (see inject_platform.cpp), on the programs built over the
fault-injecting test platform, and checks each run against the clean one:

  interrupt, block, short  standard output and the exit code exactly as in
                           the clean run (a correct program hides them);
  fail of a jury's file    what the clean run wrote up to the fault, then the
                           runtime-error report for the failure's code, which
                           is the exit code;
  fail of the contestant's what the clean run wrote up to the fault, then the
  file                     program's message for a fault of that file, exit 1;
  fail of standard output  bytes of the clean run's output lost, none added
                           or changed, and the clean run's exit code (the
                           speed test, which checks its writes, ends with its
                           report for 101);
and the verdict (exit 0 or 1) is never one other than the clean run's, unless
the contestant's own file failed. A failed move of the file position may also
be hidden, since the reader discards those.

  inject.py --bin-dir DIR --programs NAME... [--jobs N] [--sample K] TABLE...

--sample K runs only every K-th call of each case (the first and the last
always). A case of more than --limit calls (default 4000: the cases that
read 100 MB in 256-byte blocks, block after block alike) runs only
--large-sample of them (default 4): its first and its last quarter and an
even spread of half of them between.
Expected failures, with their reasons, are listed in
expected_failures.txt beside this file."""

import argparse
import concurrent.futures
import multiprocessing
import os
import re
import shutil
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(here), "e2e"))
from runner import REPORT, drop_rights, make_files, read_table  # noqa: E402

# The code each kind of call fails with, as the test platform gives it.
FAIL_CODES = {"open": 5, "read": 161, "write": 112, "tell": 161, "seek": 161, "spill": 4}
HIDDEN = ("interrupt", "block", "short")


def modes_of(kind, size):
    modes = ["fail"]
    if kind in ("read", "write") and size > 1:
        modes.append("short")
    if kind in ("open", "read", "write"):
        modes.append("interrupt")
    if kind in ("read", "write"):
        modes.append("block")
    return modes


def file_messages(program, name):
    """The lines a checker writes when the contestant's file cannot be
    opened and when it cannot be read."""
    n = name.encode("latin-1")
    opening = b"Viga faili " + n + b" avamisel\r\n"
    if program == "pathcheck":
        return opening, b"Viga faili lugemisel\r\n"
    return opening, b"Viga faili " + n + b" lugemisel\r\n"


# The speed test's measured time differs from run to run, and so do the
# code locations of a report (its outermost frame lies outside the program).
ELAPSED = re.compile(rb"programm (0|[1-9][0-9]*)\.[0-9][0-9] sekundit")
LOCATION = re.compile(rb"0x[0-9A-F]{8}\r\n")


def comparable(program, out):
    out = LOCATION.sub(b"0x########\r\n", out)
    return ELAPSED.sub(b"programm #.## sekundit", out) if program == "speedtest" else out


def is_subsequence(small, big):
    at = 0
    for b in small:
        at = big.find(bytes([b]), at)
        if at < 0:
            return False
        at += 1
    return True


class Run:
    def __init__(self, stdout, exit, stderr, calls, fired):
        self.stdout, self.exit, self.stderr, self.calls, self.fired = stdout, exit, stderr, calls, fired


def execute(case, program, injection, keep=False):
    """Runs one case, with CHECKKIT_INJECT set to `injection` (or unset)."""
    work = tempfile.mkdtemp(prefix="inject-")
    writers = []
    try:
        writers = make_files(case.files, work)
        preexec = None
        if case.as_user and os.geteuid() == 0:
            os.chmod(work, 0o755)
            preexec = drop_rights
        log = os.path.join(work, ".calls")
        env = dict(os.environ, CHECKKIT_INJECT_LOG=log)
        if injection:
            env["CHECKKIT_INJECT"] = injection
        stdout_target = subprocess.PIPE
        closed = None
        if case.stdout_to == "full":
            stdout_target = open("/dev/full", "wb")
        elif case.stdout_to == "closed":
            r, closed = os.pipe()
            os.close(r)
            stdout_target = closed
        stdin_path = os.path.join(work, ".stdin")
        with open(stdin_path, "wb") as f:
            f.write(case.stdin)
        piped = case.stdin_from == "pipe"
        with open(stdin_path, "rb") as stdin:
            try:
                done = subprocess.run([program] + case.args, cwd=work, env=env,
                                      **({"input": case.stdin} if piped else {"stdin": stdin}),
                                      stdout=stdout_target, stderr=subprocess.PIPE, timeout=case.timeout,
                                      preexec_fn=preexec)
            except subprocess.TimeoutExpired:
                return None
            finally:
                if case.stdout_to == "full":
                    stdout_target.close()
                elif closed is not None:
                    os.close(closed)
        calls = []
        fired = False
        if os.path.exists(log):
            with open(log) as f:
                for line in f:
                    words = line.split()
                    if words[0] == "fired":
                        fired = True
                    else:
                        calls.append((words[0], words[1], int(words[2])))
        return Run(done.stdout if case.stdout_to is None else b"", done.returncode, done.stderr, calls, fired)
    finally:
        for w in writers:
            w.join(timeout=1)
        if not keep:
            shutil.rmtree(work, ignore_errors=True)


def report_at(raw):
    """Where the runtime-error report at the end of `raw` starts, and its number."""
    at = raw.rfind(b"Runtime error ")
    m = REPORT.match(raw[at:]) if at >= 0 else None
    return (at, int(m.group(1))) if m else (None, None)


def outcome_of(program, case, clean, got):
    """A short name for what a run gave, for the expected failures."""
    out, expected = comparable(program, got.stdout), comparable(program, clean.stdout)
    if out == expected and got.exit == clean.exit:
        return "as-clean"
    lines = expected.split(b"\r\n")
    for k in range(len(lines) - 1):
        if lines[k].startswith(b"Liigsed s\x81mbolid") and \
                b"\r\n".join(lines[:k] + lines[k + 1:]) == out and got.exit == clean.exit:
            return "warning-lost"
    at, number = report_at(got.stdout)
    if at is not None:
        return f"report-{number}"
    if not out:
        return f"silent-exit-{got.exit}"
    return f"exit-{got.exit}"


def judge_run(program, case, clean, call, mode, got):
    """None when the run is as it must be, else what is wrong."""
    if got is None:
        return f"no end within {case.timeout} s"
    if got.stderr:
        return f"wrote to standard error: {got.stderr[:200]!r}"
    kind, role, _ = call
    raw = got.stdout
    out, expected = comparable(program, raw), comparable(program, clean.stdout)
    same = out == expected and got.exit == clean.exit
    if mode in HIDDEN:
        return None if same else f"not hidden: exit {got.exit} (clean {clean.exit}), stdout {raw[-300:]!r}"
    code = FAIL_CODES[kind]
    if kind in ("tell", "seek") and same:
        return None
    at, number = report_at(raw)
    if case.stdout_to is not None:
        # Standard output goes nowhere the test can read: the exit code tells.
        want = {"jury": [code], "contestant": [1], "either": [code, 1]}.get(role, [clean.exit])
        if program == "speedtest" and role == "stdout":
            want = [101]
        return None if got.exit in want or same else f"exit {got.exit}, expected one of {want}"
    if role == "stdout":
        if same:  # the clean run's output was lost as well
            return None
        if program == "speedtest":
            if got.exit == 101 and number == 101 and is_subsequence(comparable(program, raw[:at]), expected):
                return None
            return f"exit {got.exit}, stdout {raw[-300:]!r}: not the report for 101 after lost bytes"
        if not is_subsequence(out, expected):
            return f"standard output gained or changed bytes: {raw[-300:]!r}"
        if got.exit != clean.exit:
            return f"exit {got.exit}, clean {clean.exit}, after a failed write to standard output"
        return None
    problems = []
    if role in ("jury", "either"):
        if number == code and got.exit == code and expected.startswith(comparable(program, raw[:at])):
            return None
        problems.append(f"not the report for {code}")
    if role in ("contestant", "either") and program != "speedtest":
        opening, reading = file_messages(program, case.args[-1])
        message = opening if kind == "open" else reading
        if got.exit == 1 and out.endswith(message) and expected.startswith(out[: len(out) - len(message)]):
            return None
        problems.append(f"not the message {message!r}")
    if role == "other" and same:
        return None
    return f"{' and '.join(problems) or 'not as the clean run'}: exit {got.exit}, stdout {raw[-300:]!r}"


def check_clean(program, case, clean):
    """The clean run of the test build must give what the case expects."""
    if clean is None:
        return "the clean run did not end"
    if clean.exit != case.exit:
        return f"the clean run gave exit {clean.exit}, the case expects {case.exit}"
    if case.stdout_match is None and case.report is None and case.stdout_to is None:
        expected = case.stdout.replace(b"{prog}", program.encode("latin-1"))
        if clean.stdout != expected:
            return f"the clean run wrote {clean.stdout[:300]!r}, the case expects {expected[:300]!r}"
    return None


def calls_to_run(n, sample, limit, large_sample):
    """The numbers of the calls that go wrong in turn, 1-based."""
    if n > limit:
        edge = large_sample // 4
        middle = large_sample - 2 * edge
        step = (n - 2 * edge) / middle
        between = {edge + 1 + int(k * step) for k in range(middle)}
        chosen = sorted(set(range(1, edge + 1)) | between | set(range(n - edge + 1, n + 1)))
    else:
        chosen = list(range(1, n + 1))
    if sample > 1:
        chosen = [i for k, i in enumerate(chosen) if k % sample == 0 or i == chosen[-1]]
    return chosen


def read_expected(path):
    """Lines "PROGRAM MODE KIND ROLE OUTCOME  # reason"; a field may be *."""
    rules = []
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                fields = line.split("#", 1)[0].split()
                if fields:
                    rules.append(fields)
    return rules


def expected(rules, fields):
    return any(len(rule) == len(fields) and all(r in ("*", v) for r, v in zip(rule, fields)) for rule in rules)


CASES = []
CLEANS = []


def run_one(run):
    index, i, call, mode = run
    name, case, program = CASES[index]
    clean = CLEANS[index]
    got = execute(case, program, f"{i} {mode}")
    problem = judge_run(case.program, case, clean, call, mode, got)
    outcome = outcome_of(case.program, case, clean, got) if problem and got else "timeout"
    return problem, outcome, got is not None and got.fired


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("tables", nargs="+")
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--programs", nargs="+", required=True)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--sample", type=int, default=1)
    parser.add_argument("--limit", type=int, default=4000)
    parser.add_argument("--large-sample", type=int, default=4)
    parser.add_argument("-k", "--filter", default="")
    options = parser.parse_args()
    rules = read_expected(os.path.join(here, "expected_failures.txt"))

    cases = []
    for table in options.tables:
        for case in read_table(table):
            if case.program not in options.programs or options.filter not in case.title:
                continue
            if case.only == "windows" or case.command_line is not None or case.hold is not None:
                continue
            # Starts that this harness does not make.
            if case.closed or case.sandbox or case.cwd or case.stdin_from not in (None, "pipe"):
                continue
            # Faults on purpose: under the sanitizers those signals are theirs.
            if not case.sanitizers and os.environ.get("CHECKKIT_SANITIZERS"):
                continue
            name = f"{os.path.basename(table)}:{case.line} {case.title}"
            program = os.path.realpath(os.path.join(options.bin_dir, case.program))
            cases.append((name, case, program))

    global CASES, CLEANS
    CASES = cases
    threads = concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs)
    failures = []
    cleans = list(threads.map(lambda c: execute(c[1], c[2], None), cases))
    CLEANS = cleans
    runs = []
    sampled = []
    for index, ((name, case, program), clean) in enumerate(zip(cases, cleans)):
        problem = check_clean(program, case, clean)
        if problem:
            failures.append(f"{name}: {problem}")
            continue
        n = len(clean.calls)
        chosen = calls_to_run(n, options.sample, options.limit, options.large_sample)
        if len(chosen) < n:
            sampled.append(f"{name}: {len(chosen)} of {n} calls")
        for i in chosen:
            call = clean.calls[i - 1]
            for mode in modes_of(call[0], call[2]):
                runs.append((index, i, call, mode))

    # Worker processes, forked with the cases in hand, so that the work of
    # setting up each run is spread over the cores as well.
    # The runs of the largest cases first, so that none is left to the end.
    runs.sort(key=lambda run: -len(CLEANS[run[0]].calls))
    pool = multiprocessing.get_context("fork").Pool(options.jobs)

    counts = {"passed": 0, "failed": 0, "expected": 0, "fixed": 0}
    fired = {}
    kinds = {}
    for run, (problem, outcome, did_fire) in zip(runs, pool.imap(run_one, runs, chunksize=4)):
        index, i, call, mode = run
        name, case, program = cases[index]
        key = (mode, call[0])
        fired.setdefault(key, [0, 0])
        fired[key][0] += 1
        fired[key][1] += did_fire
        fields = (case.program, mode, call[0], call[1], outcome)
        known = problem is not None and expected(rules, fields)
        if problem is not None:
            kinds[fields] = kinds.get(fields, 0) + 1
        if problem is None:
            counts["passed"] += 1
        elif known:
            counts["expected"] += 1
        else:
            counts["failed"] += 1
            failures.append(f"{name}: call {i} ({call[0]} {call[1]}) {mode}: {problem}")

    for line in sampled:
        print("SAMPLED " + line)
    for line in failures[:60]:
        print("FAIL " + line)
    if len(failures) > 60:
        print(f"... and {len(failures) - 60} more")
    for fields, count in sorted(kinds.items()):
        listed = "expected" if expected(rules, fields) else "FAILED"
        print(f"{listed:8} {count:5} x {' '.join(fields)}")
    # A listed failure that no longer happens is taken off the list (seen
    # only when all the cases of its program ran).
    ran = {case.program for _, case, _ in cases}
    for rule in rules if not options.filter else []:
        if rule[0] != "*" and rule[0] not in ran:
            continue
        if not any(all(r in ("*", v) for r, v in zip(rule, fields)) for fields in kinds):
            counts["fixed"] += 1
            failures.append(f"listed as an expected failure, but passes now: {' '.join(rule)}")
    for (mode, kind), (tried, hit) in sorted(fired.items()):
        print(f"{mode:9} {kind:8} {tried:6} runs, the fault happened in {hit}")
    # Without a single interrupted read the test would prove nothing.
    if fired.get(("interrupt", "read"), [0, 0])[1] == 0:
        failures.append("no read was ever interrupted: the system calls beneath the platform were not reached")
        print("FAIL no read was ever interrupted: the system calls beneath the platform were not reached")
    print(f"{len(cases)} cases, {len(runs)} runs with a fault: {counts['passed']} as they must be, "
          f"{counts['failed']} not, {counts['expected']} expected failures, {counts['fixed']} listed but passing")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
