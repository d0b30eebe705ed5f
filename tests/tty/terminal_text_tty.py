#!/usr/bin/env python3
"""The kit's messages on a terminal whose locale reads UTF-8 come out as
UTF-8 letters; on any other terminal, and in a pipe, as the code-page-850
bytes they are.

A grading system's front end writes UTF-8 itself: a terminal gets its bytes
unchanged, not converted a second time.

Usage: terminal_text_tty.py PATHCHECK SPEEDTEST EJUDGE_PATHCHECK
"""

import os
import subprocess
import sys
import tempfile
import termios
import time

from terminal import environment, exit_with, read_screen

CROSSING = b"L\xe4igud 1-2 ja 3-1 l\xe4ikuvad\r\n"
PROMPT = b"L\xe4petamiseks vajutage ENTER..."


def utf8(cp850):
    return cp850.decode("cp850").encode("utf-8")


# (title, program, locale variables, standard output, expected)
CASES = [
    ("LANG UTF-8 on a terminal", "pathcheck", {"LANG": "et_EE.UTF-8"}, "pty", utf8(CROSSING)),
    ("LC_CTYPE utf8 before LANG C", "pathcheck", {"LC_CTYPE": "en_US.utf8@euro", "LANG": "C"}, "pty",
     utf8(CROSSING)),
    ("an empty LC_ALL is passed over", "pathcheck", {"LC_ALL": "", "LANG": "C.UTF-8"}, "pty", utf8(CROSSING)),
    ("LC_ALL C before LANG UTF-8", "pathcheck", {"LC_ALL": "C", "LANG": "et_EE.UTF-8"}, "pty", CROSSING),
    ("LANG C on a terminal", "pathcheck", {"LANG": "C"}, "pty", CROSSING),
    ("a Latin-1 locale", "pathcheck", {"LANG": "et_EE.ISO-8859-1"}, "pty", CROSSING),
    ("no locale at all", "pathcheck", {}, "pty", CROSSING),
    ("LANG UTF-8 into a pipe", "pathcheck", {"LANG": "et_EE.UTF-8"}, "pipe", CROSSING),
    ("speedtest's prompt, LANG UTF-8", "speedtest", {"LANG": "C.UTF-8"}, "pty", utf8(PROMPT)),
    ("speedtest's prompt, LANG C", "speedtest", {"LANG": "C"}, "pty", PROMPT),
    ("a front end's UTF-8 on a UTF-8 terminal", "ejudge", {"LANG": "C.UTF-8"}, "pty",
     utf8(CROSSING).replace(b"\r\n", b"\n")),
]


def run_on_pty(command, env, expected, cwd):
    master, slave = os.openpty()
    # The line discipline must pass the bytes as written (no LF -> CR LF).
    attrs = termios.tcgetattr(slave)
    attrs[1] &= ~termios.OPOST
    termios.tcsetattr(slave, termios.TCSANOW, attrs)
    child = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             env=env, cwd=cwd, start_new_session=True)
    os.close(slave)
    screen = bytearray()
    try:
        deadline = time.monotonic() + 30
        if command[0].endswith("speedtest"):
            read_screen(master, screen, lambda now: now.endswith(expected), deadline)
            os.write(master, b"\r")
            child.wait(timeout=10)
            return bytes(screen).endswith(expected), bytes(screen)
        read_screen(master, screen, lambda now: False, deadline)
        child.wait(timeout=10)
        return bytes(screen) == expected, bytes(screen)
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        child.stderr.close()
        os.close(master)


def main():
    programs = dict(zip(["pathcheck", "speedtest", "ejudge"], map(os.path.abspath, sys.argv[1:4])))
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "in"), "wb") as f:
            f.write(b"3\n0 0\n1 65536\n2 0\n")
        with open(os.path.join(folder, "out"), "wb") as f:
            f.write(b"1 2 3")
        for title, program, locale, output, expected in CASES:
            command = [programs[program]] + (["in", "out"] if program != "speedtest" else [])
            env = environment(locale)
            if output == "pty":
                ok, got = run_on_pty(command, env, expected, folder)
            else:
                got = subprocess.run(command, env=env, cwd=folder, stdin=subprocess.DEVNULL,
                                     capture_output=True, timeout=30).stdout
                ok = got == expected
            if not ok:
                failed += 1
                print(f"FAIL: {title}: expected {expected!r}, got {got!r}")
    if failed:
        return 1
    print(f"ok: {len(CASES)} cases")
    return 0


if __name__ == "__main__":
    exit_with(main)
