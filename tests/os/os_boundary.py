#!/usr/bin/env python3
"""Runs the kit's programs the way grading sandboxes and harnesses really
start them, and checks that the operating system around them changes
nothing: non-blocking descriptors, closed standard descriptors, blocked
fault signals, resource limits, a file that shrinks under the reader, pipes
in place of files, no /proc.

Usage: os_boundary.py BIN-DIR [NAME...]   (names select checks; default all)
"""

import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

BIN = ""
WORK = ""

TRIANGLE = b"3\r\n0 0\r\n5 0\r\n0 5\r\n"
SQUARE = b"4\r\n0 0\r\n1 0\r\n1 1\r\n0 1\r\n"
KORRAS = b"Korras\r\n"
PROMPT = b"L\xe4petamiseks vajutage ENTER..."


class Skip(Exception):
    pass


def prog(name):
    return os.path.join(BIN, name)


def write_file(name, data):
    path = os.path.join(WORK, name)
    with open(path, "wb") as f:
        f.write(data)
    return path


def run(args, stdin=b"", limits=(), before=None, timeout=60, **kwargs):
    """Runs a program with standard input from the bytes given (or a file
    object), under the resource limits given; returns (stdout, exit code)."""

    def start():
        for which, value in limits:
            resource.setrlimit(which, (value, value))
        if before:
            before()

    feed = subprocess.PIPE if isinstance(stdin, bytes) else stdin
    child = subprocess.Popen(args, stdin=feed, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                             preexec_fn=start, cwd=WORK, **kwargs)
    out, _ = child.communicate(stdin if feed is subprocess.PIPE else None, timeout=timeout)
    return out, child.returncode


def expect(got, wanted, what):
    if got != wanted:
        raise AssertionError(f"{what}: got {got!r}, wanted {wanted!r}")


def nonblocking_pipe(end):
    """A pipe with its `end` ("read" or "write") non-blocking, as a parent
    that left it so hands it on."""
    r, w = os.pipe()
    os.set_blocking(r if end == "read" else w, False)
    return r, w


# --- "would block" is waited for, never taken for a fault

def check_nonblocking_input():
    """A checker reads the contestant's answer from a non-blocking standard
    input that the writer fills slowly."""
    r, w = nonblocking_pipe("read")
    tri = write_file("triangle", TRIANGLE)

    def writer():
        for piece in (b"", b"1 2", b" 3\r\n"):
            time.sleep(0.3)
            os.write(w, piece)
        os.close(w)

    feeder = threading.Thread(target=writer)
    feeder.start()
    out, code = run([prog("pathcheck"), tri, ""], stdin=r)
    os.close(r)
    feeder.join()
    expect((out, code), (KORRAS, 0), "pathcheck on a non-blocking pipe")


def check_nonblocking_output():
    """Every line reaches a non-blocking standard output whose reader is
    slower than the program."""
    r, w = nonblocking_pipe("write")
    child = subprocess.Popen([prog("rtprobe"), "lines", "20000"], stdout=w, stdin=subprocess.DEVNULL)
    os.close(w)
    time.sleep(0.5)  # the pipe fills and the writer meets "would block"
    received = bytearray()
    while chunk := os.read(r, 65536):
        received += chunk
    os.close(r)
    code = child.wait(timeout=60)
    wanted = b"".join(b"line %d\r\n" % i for i in range(1, 20001))
    expect((bytes(received) == wanted, len(received), code), (True, len(wanted), 0), "lines on a non-blocking pipe")


def check_speedtest_waits_on_nonblocking_input():
    """speedtest waits for Enter on a non-blocking standard input."""
    r, w = nonblocking_pipe("read")
    child = subprocess.Popen([prog("speedtest")], stdin=r, stdout=subprocess.PIPE)
    os.close(r)
    screen = bytearray()
    deadline = time.monotonic() + 60
    while PROMPT not in screen and time.monotonic() < deadline:
        chunk = child.stdout.read1(4096)
        if not chunk:
            break
        screen += chunk
    if PROMPT not in screen:
        child.kill()
        raise AssertionError(f"no prompt: {bytes(screen)!r}, code {child.wait()}")
    time.sleep(0.5)
    still = child.poll()
    os.write(w, b"\n")
    os.close(w)
    rest = child.stdout.read()
    code = child.wait(timeout=30)
    expect((still, rest, code), (None, b"", 0), "speedtest at its prompt on a non-blocking pipe")


# --- closed standard descriptors

def check_closed_standard_descriptors():
    """A descriptor 0, 1 or 2 closed at start-up takes no file's number."""
    sq = write_file("square", SQUARE)
    # The jury's file ends with what would be a valid answer: if it took
    # descriptor 0, the empty name would read on in it and accept.
    tail = write_file("triangle", TRIANGLE.ljust(256) + b"1 2 3\r\n")
    cases = [
        # (descriptors closed, arguments, wanted output and code)
        ((0,), [prog("pathcheck"), tail, ""], (b"Viga faili lugemisel\r\n", 1)),
        ((2,), [prog("rtprobe"), "read", sq, "h"], (b"o 0 status 0\r\nh 3 status 0\r\n", 0)),
        ((0, 2), [prog("rtprobe"), "read", sq, "ih"], (b"o 0 status 0\r\ni 4 status 0\r\nh 3 status 0\r\n", 0)),
    ]
    for closed, args, wanted in cases:
        def close_them(closed=closed):
            for fd in closed:
                os.close(fd)
        expect(run(args, stdin=subprocess.DEVNULL, before=close_them), wanted, f"descriptors {closed} closed")
    # Whatever holds descriptor 1 now, the lines written to it were never
    # delivered: a write fault.
    for closed in ((1,), (0, 1, 2)):
        def close_them(closed=closed):
            for fd in closed:
                os.close(fd)
        child = subprocess.Popen([prog("rtprobe"), "lines", "3"], stdin=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL, preexec_fn=close_them)
        expect(child.wait(timeout=30), 101, f"lines written with descriptors {closed} closed")


# --- fault signals blocked by the parent

def check_blocked_fault_signals():
    """A fault gives its report even when the parent blocked its signal."""
    if os.environ.get("CHECKKIT_SANITIZERS"):
        raise Skip("the sanitizers take over the fault signals")
    fault_signals = {signal.SIGFPE, signal.SIGSEGV, signal.SIGBUS, signal.SIGILL, signal.SIGTRAP}

    def block():
        signal.pthread_sigmask(signal.SIG_BLOCK, fault_signals)

    for fault, number in (("int-divide-by-zero", 200), ("stray-write", 216), ("illegal-instruction", 217)):
        out, code = run([prog("faultprobe"), fault], before=block)
        if code != number or not out.startswith(b"Runtime error %d at 0x" % number):
            raise AssertionError(f"{fault} with its signal blocked: code {code}, output {out[:60]!r}")


# --- no /proc

def mount_namespace(setup):
    """The command that runs a shell in a mount namespace of its own (without
    root's rights, inside a user namespace of its own too) where `setup`
    works; skips when there is none."""
    if shutil.which("unshare") is None:
        raise Skip("no unshare command")
    for command in (["unshare", "-m"], ["unshare", "-r", "-m"]):
        probe = subprocess.run(command + ["sh", "-c", setup], capture_output=True)
        if probe.returncode == 0:
            return command
    raise Skip(f"cannot make a mount namespace for this here: {probe.stderr.decode(errors='replace').strip()}")


def check_closed_standard_descriptors_without_a_null_device():
    """Where there is no /dev/null (a bare chroot), a closed standard
    descriptor still takes no file's number, and reading standard input is
    a fault (6, no handle), not an empty file."""
    hide_dev = "mount -t tmpfs none /dev || exit 99; test ! -e /dev/null || exit 99;"
    unshare = mount_namespace(hide_dev)
    sq = write_file("square", SQUARE)
    runs = [
        # (shell redirections, arguments, wanted output)
        ("0<&-", ["read", sq, "ih"], b"o 0 status 0\r\ni 4 status 0\r\nh 3 status 0\r\n"),
        ("0<&- 2>&-", ["read", "", "eh"], b"o 0 status 0\r\ne 1 status 6\r\nh 0 status 6\r\n"),
        ("0<&- 2>&-", ["read", sq, "h"], b"o 0 status 0\r\nh 3 status 0\r\n"),
    ]
    for redirections, words, wanted in runs:
        got = subprocess.run(unshare + ["sh", "-c", hide_dev + f' exec "$@" {redirections}', "sh", prog("rtprobe")]
                             + words, capture_output=True, timeout=30)
        expect((got.stdout, got.returncode), (wanted, 0), f"rtprobe {words} with {redirections}, no /dev/null")


def check_program_path_without_proc():
    """Without /proc, argument 0 is still the program's full path, however
    the program was started."""
    hide_proc = "mount -t tmpfs none /proc || exit 99; test ! -e /proc/self/exe || exit 99;"
    unshare = mount_namespace(hide_proc)
    real = os.path.realpath(prog("pathcheck")).encode()
    wanted = b"Kasutamine: " + real + b" sisendfail v\x84ljundfail\r\n"
    starts = [
        ("by full path", 'exec "$1/pathcheck"'),
        ("by a relative path", 'cd "$1/.." && exec ./"$(basename "$1")"/pathcheck'),
        ("by name on PATH", 'PATH="$1" exec pathcheck'),
        ("through a link", 'ln -sf "$1/pathcheck" "$2/linked" && exec "$2/linked"'),
    ]
    for how, start in starts:
        got = subprocess.run(unshare + ["sh", "-c", hide_proc + start, "sh", BIN, WORK],
                             capture_output=True, timeout=30)
        expect((got.stdout, got.returncode), (wanted, 1), f"usage line without /proc, started {how}")


def check_icpc_reads_the_team_output_without_proc():
    """Without /proc, where /dev/stdin leads nowhere, the ICPC front end
    still reads the team's output on standard input: descriptor 0 serves
    for the name."""
    hide_proc = "mount -t tmpfs none /proc || exit 99; test ! -e /dev/stdin || exit 99;"
    unshare = mount_namespace(hide_proc)
    tri = write_file("triangle", TRIANGLE)
    answer = write_file("answer", b"3 1 2\r\n")
    feedback = os.path.join(WORK, "feedback")
    os.makedirs(feedback, exist_ok=True)
    with open(answer, "rb") as feed:
        got = subprocess.run(unshare + ["sh", "-c", hide_proc + ' exec "$@"', "sh", prog("icpc/pathcheck"), tri,
                                        answer, feedback + "/"], stdin=feed, capture_output=True, timeout=30)
    with open(os.path.join(feedback, "judgemessage.txt"), "rb") as f:
        message = f.read()
    expect((got.returncode, message), (42, b"Korras\n"), "icpc/pathcheck without /proc")


# --- the look-ahead on a pipe

def feed_fifo(path, data):
    """Makes a FIFO at `path` and a writer that gives it `data` once the
    program opens it."""
    os.mkfifo(path)

    def writer():
        try:
            with open(path, "wb") as f:
                f.write(data)
        except BrokenPipeError:
            pass

    threading.Thread(target=writer, daemon=True).start()


def through(way, args_before, data, args_after=(), limits=()):
    """Runs a program with `data` as the file between the arguments before and
    after it: a disk file, standard input through a pipe, or a FIFO."""
    if way == "file":
        return run(args_before + [write_file("data", data)] + list(args_after), limits=limits)
    if way == "pipe":
        return run(args_before + [""] + list(args_after), stdin=data, limits=limits)
    path = os.path.join(WORK, "fifo")
    if os.path.exists(path):
        os.unlink(path)
    feed_fifo(path, data)
    return run(args_before + [path] + list(args_after), limits=limits)


def blank_mix(size, seed):
    """Blanks of every kind in no order, which no table can fold."""
    state = seed
    out = bytearray()
    for _ in range(size):
        state = (state * 1103515245 + 12345) % (1 << 31)
        out.append(b" \t\r\n"[(state >> 16) % 4])
    return bytes(out)


# (title, data, rtprobe operations); each must read the same through a pipe
# or a FIFO as from the disk file
LOOK_AHEAD_DATA = [
    ("blank lines, then a line to read whole", b"1" + b"\r\n" * 50000 + b"  2 x\r\nlast", "ieitnstse"),
    ("spaces run past many blocks", b"7 " + b" " * 100000 + b"\t8\r\n", "ieeinse"),
    ("lines of trailing blanks of many lengths",
     b"3" + b"".join(b" " * (k % 23) + b"\t" * (k % 3) + b"\n" for k in range(3000)) + b"\x1a tail", "iesnetnse"),
    ("a look-ahead inside a replayed look-ahead", b"4" + b"\n" * 3000 + b"5" + b" " * 3000, "ieeieeit"),
    ("blanks to the end", b"9" + b" \r\n" * 40000, "ieeit"),
    ("blanks in no order, past the table", b"6" + blank_mix(60000, 7) + b"x" + blank_mix(3000, 9) + b"12",
     "ieteieti"),
]


def check_look_ahead_on_a_pipe_reads_as_a_file():
    """seek_eof looks ahead on a pipe without losing or changing a byte."""
    for title, data, ops in LOOK_AHEAD_DATA:
        on_disk = through("file", [prog("rtprobe"), "read"], data, [ops])
        for way in ("pipe", "fifo"):
            expect(through(way, [prog("rtprobe"), "read"], data, [ops]), on_disk, f"{title}, through a {way}")


def lowest_open_files(args):
    """The lowest limit on open files under which `args` still gives the
    output it gives without one."""
    free = run(args)
    for n in range(1, 32):
        if run(args, limits=[(resource.RLIMIT_NOFILE, n)]) == free:
            return n
    raise AssertionError(f"{args} fails under every limit on open files")


def check_look_ahead_on_a_pipe_under_sandbox_limits():
    """An answer padded with blanks, through a pipe or a FIFO, is judged as
    the same file on disk is, with no file size allowed and no more open
    files than the program needs for its own."""
    tri = write_file("triangle", TRIANGLE)
    answers = [
        b"1 2 3" + b" \r\n" * 100000,
        b"1" + b"\r\n" * 1000 + b"2" + b"\t" * 5000 + b"3\r\n" + b"\n" * 300,
        b"1 2 3 4" + b" " * 3000,
    ]
    for answer in answers:
        disk = write_file("answer", answer)
        on_disk = run([prog("pathcheck"), tri, disk])
        fewest = lowest_open_files([prog("pathcheck"), tri, disk])
        for way in ("pipe", "fifo"):
            for limits in ([(resource.RLIMIT_FSIZE, 0)], [(resource.RLIMIT_NOFILE, fewest)]):
                got = through(way, [prog("pathcheck"), tri], answer, limits=limits)
                expect(got, on_disk, f"an answer of {len(answer)} bytes through a {way} under {limits}")


# --- standard input on a disk file

def read_calls(args, stdin_path=None, offset=0):
    """Runs `args` with standard input on the file named (at `offset`) or
    empty; returns (its read system calls, the exit code, standard output,
    standard input's position after the run), the calls counted by the
    kernel (/proc/PID/io) while the ended program waits to be collected."""
    feed = open(stdin_path, "rb") if stdin_path else subprocess.DEVNULL
    try:
        if stdin_path:
            feed.seek(offset)
        child = subprocess.Popen(args, stdin=feed, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, cwd=WORK)
        out = child.stdout.read()
        os.waitid(os.P_PID, child.pid, os.WEXITED | os.WNOWAIT)
        try:
            with open(f"/proc/{child.pid}/io") as f:
                fields = dict(line.split(": ") for line in f.read().splitlines())
            calls = int(fields["syscr"])
        except (OSError, KeyError, ValueError):
            calls = None
        code = child.wait()
        child.stdout.close()
        position = os.lseek(feed.fileno(), 0, os.SEEK_CUR) if stdin_path else None
        return calls, code, out, position
    finally:
        if stdin_path:
            feed.close()


def path_task(n):
    """A valid path task of n points, as the validator takes it (LF)."""
    return b"%d\n" % n + b"".join(b"%d %d\n" % (k - n // 2, k * k * 7 % 20011 - 10000) for k in range(n))


def check_front_ends_read_standard_input_in_blocks():
    """A front end reads the file on its standard input (the contestant's
    output of the ICPC systems, the input of an input validator) with about
    as few system calls as the kit's own program reads the file by its
    name: the runtime's whole block at a time, not 256 bytes a call."""
    tri = write_file("triangle", TRIANGLE)
    # 2.5 MB: the answer and lines of blanks, all of which the checker reads.
    padded = write_file("padded", b"1 2 3\r\n" + (b" " * 70 + b"\r\n") * 35000)
    task = write_file("task", path_task(1000))
    feedback = os.path.join(WORK, "feedback")
    os.makedirs(feedback, exist_ok=True)
    kit_checker = read_calls([prog("pathcheck"), tri, padded])
    if kit_checker[0] is None:
        raise Skip("the kernel does not count a program's reads here (/proc/PID/io)")
    kit_validator = read_calls([prog("pathvalid"), task])
    expect(kit_checker[1:3], (0, KORRAS), "pathcheck on the padded answer")
    expect(kit_validator[1:3], (0, KORRAS), "pathvalid on the task")
    runs = [
        ("pathcheck reading standard input", [prog("pathcheck"), tri, ""], padded, kit_checker, 0),
        ("icpc/pathcheck", [prog("icpc/pathcheck"), tri, padded, feedback + "/"], padded, kit_checker, 42),
        ("icpc/pathvalid", [prog("icpc/pathvalid")], task, kit_validator, 42),
        ("testlib/pathvalid", [prog("testlib/pathvalid")], task, kit_validator, 0),
    ]
    for title, args, stdin, kit, code in runs:
        calls, got_code, _, _ = read_calls(args, stdin)
        expect(got_code, code, f"{title}: the exit code")
        # The front end's own reads beside the program's: a few at most (the
        # sanitizers' start-up reads a few more in a front end). Reads of
        # 256 bytes would make some 9,500 more here, and about 36 more for the
        # validator's input.
        if calls > kit[0] + 12:
            raise AssertionError(f"{title}: {calls} reads, where the kit's own program makes {kit[0]}")


def check_standard_input_file_position_after_the_run():
    """Standard input's file may be shared with the processes after the
    program (a shell's `{ program; rest; } < file`): its position after
    the run is where plain reads of 256 bytes leave it, however far ahead
    the program read; and /dev/stdin, which the ICPC front end opens,
    reads the file from its start and leaves that position as it was."""
    tri = write_file("triangle", TRIANGLE)
    extra = b"Liigsed s\x81mbolid faili l\xe4pus\r\n" + KORRAS
    # 6 bytes of someone else's, the answer, then 20000 bytes after it.
    answer = write_file("answer", b"skip!\n1 2 3\r\n" + b"x" * 20000)
    got = read_calls([prog("pathcheck"), tri, ""], answer, 6)
    expect(got[1:], (0, extra, 6 + 256), "pathcheck reading standard input from byte 6")
    feedback = os.path.join(WORK, "feedback")
    os.makedirs(feedback, exist_ok=True)
    answer = write_file("answer", b"1 2 3\r\n" + b"x" * 20000)
    for offset in (0, 100):
        got = read_calls([prog("icpc/pathcheck"), tri, answer, feedback + "/"], answer, offset)
        with open(os.path.join(feedback, "judgemessage.txt"), "rb") as f:
            message = f.read()
        expect((got[1], got[3], message), (42, offset, b"Liigsed s\xc3\xbcmbolid faili l\xc3\xb5pus\nKorras\n"),
               f"icpc/pathcheck with standard input at byte {offset}")
    # A validator stops at the first byte past the task's last line.
    task = write_file("task", TRIANGLE.replace(b"\r\n", b"\n") + b"x" * 20000)
    for program, code in (("icpc/pathvalid", 43), ("testlib/pathvalid", 3)):
        got = read_calls([prog(program)], task)
        expect((got[1], got[3]), (code, 256), f"{program} on a task with 20000 bytes after it")


# --- a file that changes under the reader

def check_file_shrinking_under_the_look_ahead():
    """seek_eof must not deliver a byte twice when the block it goes back to
    comes back shorter: the file shrank after the block was read."""
    numbers = list(range(10, 76))  # 66 numbers of three bytes: 198 bytes
    data = b"".join(b"%d " % n for n in numbers).ljust(300)
    path = write_file("shrinking", data)
    ops = "i" * len(numbers) + "w" + "eii"
    child = subprocess.Popen([prog("rtprobe"), "read", path, ops], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE, cwd=WORK)
    seen = [child.stdout.readline() for _ in range(1 + len(numbers))]
    expect(seen[-1], b"i 75 status 0\r\n", "the last number before the file shrinks")
    os.truncate(path, 100)
    rest, _ = child.communicate(b"\n", timeout=30)
    expect((rest, child.returncode), (b"e 1 status 0\r\ni 0 status 106\r\ni 0 status 106\r\n", 0),
           "reads after the file shrank to 100 bytes")


# --- no loader below the limits

def loaded_size(path):
    """The bytes that the program file's own segments take in memory."""
    with open(path, "rb") as f:
        elf = f.read()
    if elf[:4] != b"\x7fELF" or elf[4] != 2:
        raise Skip(f"{path} is no 64-bit ELF file")
    phoff = int.from_bytes(elf[0x20:0x28], "little")
    size, count = int.from_bytes(elf[0x36:0x38], "little"), int.from_bytes(elf[0x38:0x3A], "little")
    total = 0
    for k in range(count):
        header = elf[phoff + k * size: phoff + (k + 1) * size]
        if int.from_bytes(header[0:4], "little") == 1:  # a loadable segment
            total += (int.from_bytes(header[0x28:0x30], "little") + 4095) // 4096 * 4096
    return total


def check_programs_run_under_a_small_memory_limit():
    """Each program gives its usage line (speedtest its run) with no more
    address space than its own segments and one MiB: no dynamic loader and
    shared C library have to fit in as well."""
    if os.environ.get("CHECKKIT_SANITIZERS"):
        raise Skip("the sanitizers reserve far more address space than any limit here")
    tri = write_file("triangle", TRIANGLE)
    answer = write_file("answer", b"1 2 3\r\n")
    runs = [
        (["pathcheck"], b"Kasutamine: "),
        (["pathcheck", tri, answer], KORRAS),
        (["examcheck"], b"Kasutamine: "),
        (["cellcheck"], b"Kasutamine: "),
        (["speedtest"], b"2.6 GHz"),
    ]
    for words, start in runs:
        path = prog(words[0])
        limit = loaded_size(path) + (1 << 20)
        out, code = run([path] + words[1:], stdin=subprocess.DEVNULL, env={},
                        limits=[(resource.RLIMIT_AS, limit)])
        if code not in (0, 1) or not out.startswith(start):
            raise AssertionError(f"{words} under {limit >> 10} KiB of address space: code {code}, output {out[:40]!r}")


# (checker, the task's files, the arguments of the plain checker, and of
# each front end as its system starts it); the ICPC front end reads the
# contestant's output from standard input
FRONT_END_TASKS = [
    ("pathcheck", {"in": TRIANGLE, "model": b"1 2 3\r\n", "out": b"3 1 2\r\n"}),
    ("examcheck", {"in": b"2\r\nAlgebra\r\n0\r\n1 5\r\nF\r\n1\r\n1 9\r\n", "model": b"Algebra\r\n5\r\nF\r\n9\r\n",
                   "out": b"Algebra\r\n5\r\nF\r\n9\r\n"}),
    ("cellcheck", {"in": b"1 2\r\n2 1\r\n", "model": b"2\r\n1 1\r\n1 2\r\n", "out": b"2\r\n1 1\r\n1 2\r\n"}),
]
FRONT_END_STARTS = [
    # (system, arguments with the roles of the files, standard input's role)
    ("cms", ["in", "model", "out"], None),
    ("ejudge", ["in", "out", "model"], None),
    ("testlib", ["in", "out", "model"], None),
    ("icpc", ["in", "model", "feedback/"], "out"),
]


def run_limited(args, limit, stdin=None):
    """Runs `args` with no environment, under an address-space limit (None:
    none), standard input from the file named or empty."""
    feed = open(stdin, "rb") if stdin else subprocess.DEVNULL
    try:
        return run(args, stdin=feed, env={}, limits=[(resource.RLIMIT_AS, limit)] if limit else ())
    finally:
        if stdin:
            feed.close()


def lowest_address_space(args):
    """The smallest address-space limit, to a page, under which `args` gives
    what it gives without one; and that run."""
    free = run_limited(args, None)
    low, high = 1, (256 << 20) // 4096  # in pages; `low` fails, `high` works
    if run_limited(args, high * 4096) != free:
        raise AssertionError(f"{args} fails under {high * 4} KiB of address space")
    while high - low > 1:
        middle = (low + high) // 2
        if run_limited(args, middle * 4096) == free:
            high = middle
        else:
            low = middle
    return high * 4096, free


def check_front_ends_run_wherever_their_checker_runs():
    """Each front end judges a small case under the smallest address-space
    limit at which its plain checker judges it: no table of its own may
    keep it from starting where the checker starts."""
    if os.environ.get("CHECKKIT_SANITIZERS"):
        raise Skip("the sanitizers reserve far more address space than any limit here")
    for checker, task in FRONT_END_TASKS:
        files = {role: write_file(f"{checker}-{role}", data) for role, data in task.items()}
        plain = [prog(checker), files["in"]] + ([] if checker == "pathcheck" else [files["model"]]) + [files["out"]]
        limit, verdict = lowest_address_space(plain)
        expect(verdict, (KORRAS, 0), f"{checker} without a limit")
        for system, roles, stdin_role in FRONT_END_STARTS:
            front_end = prog(os.path.join(system, checker))
            if not os.path.exists(front_end):
                raise AssertionError(f"no front end {front_end}")
            os.makedirs(os.path.join(WORK, "feedback"), exist_ok=True)
            args = [front_end] + [files.get(role, role) for role in roles]
            stdin = files.get(stdin_role)
            expect(run_limited(args, limit, stdin), run_limited(args, None, stdin),
                   f"{system}/{checker} under {limit >> 10} KiB, where {checker} starts")


def main():
    global BIN, WORK
    BIN = os.path.abspath(sys.argv[1])
    wanted = sys.argv[2:]
    checks = [(name[len("check_"):], f) for name, f in globals().items() if name.startswith("check_")]
    failed = 0
    for name, check in checks:
        if wanted and name not in wanted:
            continue
        WORK = tempfile.mkdtemp(prefix="os-boundary-")
        try:
            check()
            print(f"ok    {name}")
        except Skip as why:
            print(f"skip  {name}: {why}")
        except Exception as e:  # a failure of any kind is reported, then the rest run
            failed += 1
            print(f"FAIL  {name}: {type(e).__name__}: {e}")
        finally:
            shutil.rmtree(WORK, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
