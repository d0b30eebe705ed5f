"""What the tests driven through a pseudo-terminal share: an environment
without locale, reading the screen, and their ending."""

import os
import select
import sys
import time

LOCALE = ("LC_ALL", "LC_CTYPE", "LANG")


def environment(locale=None):
    """This process's environment with no locale but `locale`."""
    env = {k: v for k, v in os.environ.items() if k not in LOCALE}
    env.update(locale or {})
    return env


def read_screen(master, screen, done, deadline, seen=None):
    """Reads the terminal into `screen` until `done(screen)`: True then,
    False when the terminal closes first. `seen`, if given, is called with
    the screen after every read."""
    while not done(screen):
        left = deadline - time.monotonic()
        if left <= 0:
            raise AssertionError(f"not on the screen in time: {bytes(screen)!r}")
        if not select.select([master], [], [], left)[0]:
            continue
        try:
            chunk = os.read(master, 4096)
        except OSError:  # the program has ended and closed the terminal
            chunk = b""
        if not chunk:
            return False
        screen += chunk
        if seen:
            seen(screen)
    return True


def exit_with(main):
    """Ends the process with main's code; an AssertionError is a failure."""
    try:
        sys.exit(main())
    except AssertionError as e:
        print(f"FAIL: {e}")
        sys.exit(1)
