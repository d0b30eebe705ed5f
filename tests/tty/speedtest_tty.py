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

PROMPT = b"L\xE4petamiseks vajutage ENTER..."
TRIES = 5  # a busy machine may let the workload end before the screen is read


def read_until(master, screen, wanted, deadline, seen=None):
    """Reads the terminal into `screen` until it holds `wanted`. `seen`, if
    given, is called with the screen after every read."""
    while wanted not in screen:
        left = deadline - time.monotonic()
        if left <= 0:
            raise AssertionError(f"{wanted!r} not on the screen: {bytes(screen)!r}")
        ready, _, _ = select.select([master], [], [], left)
        if not ready:
            continue
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the program has ended and closed the terminal
            chunk = b""
        if not chunk:
            raise AssertionError(f"terminal closed before {wanted!r}: {bytes(screen)!r}")
        screen += chunk
        if seen:
            seen(screen)


def one_run(program):
    """Returns True when "Testin... " was seen alone on the screen."""
    master, slave = os.openpty()
    # The bytes as the program writes them: no locale that would make it
    # show them as UTF-8 letters.
    env = {k: v for k, v in os.environ.items() if k not in ("LC_ALL", "LC_CTYPE", "LANG")}
    child = subprocess.Popen([program], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             env=env, start_new_session=True)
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
    try:
        sys.exit(main())
    except AssertionError as e:
        print(f"FAIL: {e}")
        sys.exit(1)
