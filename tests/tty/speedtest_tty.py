#!/usr/bin/env python3
"""Drives speedtest through a real terminal (a pseudo-terminal): "Testin... "
must be on the screen while the workload still runs, before "valmis", and
the program must wait at its prompt until a line is typed.

Usage: speedtest_tty.py PROGRAM
"""

import os
import select
import subprocess
import sys
import time

from terminal import environment, exit_with, read_screen

PROMPT = b"L\xE4petamiseks vajutage ENTER..."
TRIES = 5  # a busy machine may let the workload end before the screen is read


def read_until(master, screen, wanted, deadline, seen=None):
    """Reads the terminal into `screen` until it holds `wanted`."""
    if not read_screen(master, screen, lambda now: wanted in now, deadline, seen):
        raise AssertionError(f"terminal closed before {wanted!r}: {bytes(screen)!r}")


def one_run(program):
    """Returns True when "Testin... " was seen alone on the screen."""
    master, slave = os.openpty()
    # The bytes as the program writes them: no locale that would make it
    # show them as UTF-8 letters.
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             env=environment(), start_new_session=True)
    os.close(slave)
    screen = bytearray()
    alone = []

    def look(now):
        if b"Testin... " in now and not alone:
            alone.append(b"valmis" not in now)

    try:
        deadline = time.monotonic() + 30
        read_until(master, screen, b"valmis", deadline, look)
        read_until(master, screen, PROMPT, deadline)
        # Nothing is typed yet: the program must still be waiting, with
        # nothing after the prompt, not even a line end.
        time.sleep(1.0)
        assert child.poll() is None, f"ended at the prompt without input, code {child.returncode}"
        while select.select([master], [], [], 0)[0]:
            screen += os.read(master, 4096)
        assert screen.endswith(PROMPT), f"more after the prompt: {bytes(screen)!r}"
        os.write(master, b"\r")  # Enter
        child.wait(timeout=10)
        assert child.returncode == 0, f"exit code {child.returncode}"
        stderr = child.stderr.read()
        assert not stderr, f"wrote to standard error: {stderr!r}"
        text = bytes(screen)
        assert text.index(b"Testin... ") < text.index(b"valmis"), text
        return alone[0]
    finally:
        if child.poll() is None:
            child.kill()
            child.wait()
        child.stderr.close()
        os.close(master)


def main():
    program = sys.argv[1]
    for attempt in range(1, TRIES + 1):
        if one_run(program):
            print(f"ok: \"Testin... \" was shown before the workload ended (run {attempt})")
            return 0
    print(f"FAIL: in {TRIES} runs \"Testin... \" never reached the screen before \"valmis\"")
    return 1


if __name__ == "__main__":
    exit_with(main)
