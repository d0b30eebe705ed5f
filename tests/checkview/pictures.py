"""What the tests of checkview know about its pictures: running a case of
the end-to-end tables through a checker and through checkview, and reading
an SVG back: the caption as the checker's bytes, the marked elements, and
the geometry of what is drawn."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import runner  # noqa: E402

SVG = "{http://www.w3.org/2000/svg}"
FILE_COUNT = {"pathcheck": 2, "examcheck": 3, "cellcheck": 3}


def runnable(case, checker, platform="posix"):
    """Why a case cannot be run twice through both programs, or None."""
    if case.program != checker:
        return "another program"
    if case.only not in (None, platform):
        return "not on this platform"
    if (case.stdout_to or case.as_user or case.command_line is not None or case.hold or case.closed or case.sandbox
            or case.cwd or case.stdin_from not in (None, "pipe")):
        return "needs a special start"
    if any(kind == "fifo" for kind, _, _ in case.files):
        return "a FIFO gives its bytes once"
    if not case.sanitizers and os.environ.get("CHECKKIT_SANITIZERS"):
        return "faults on purpose, and the sanitizers take over such faults"
    if len(case.args) != FILE_COUNT[checker]:
        return "the usage line: checkview has its own"
    return None


def run_both(bin_dir, checker, case, wrapper=(), suffix=""):
    """(checker's stdout, its exit code, checkview's stdout, its exit code);
    `wrapper` starts a program (wine), `suffix` ends its file name."""
    work = tempfile.mkdtemp(prefix="checkview-")
    try:
        runner.make_files(case.files, work)
        results = []
        programs = ([os.path.join(bin_dir, checker + suffix)], [os.path.join(bin_dir, "checkview" + suffix), checker])
        for command in programs:
            done = subprocess.run(list(wrapper) + command + case.args, cwd=work, input=case.stdin,
                                  capture_output=True, timeout=case.timeout * 3)
            if done.stderr and not wrapper:
                raise AssertionError(f"{command[0]} wrote to standard error: {done.stderr[:300]!r}")
            results += [done.stdout, done.returncode]
        return results
    finally:
        shutil.rmtree(work, ignore_errors=True)


def parse(svg_bytes):
    """The document's root; raises when it is not well-formed XML."""
    return ElementTree.fromstring(svg_bytes)


def classes(element):
    return element.get("class", "").split()


def to_cp850(text):
    """Drawn text back to the code-page-850 bytes it shows."""
    out = bytearray()
    for ch in text:
        point = ord(ch)
        if 0x2400 <= point < 0x2420:
            out.append(point - 0x2400)
        elif point == 0x2421:
            out.append(0x7F)
        else:
            out += ch.encode("cp850")
    return bytes(out)


def caption_bytes(root):
    """The caption as the bytes the checker wrote: its text back in code page
    850, control pictures back to control bytes, CR LF after each ended line."""
    out = bytearray()
    for text in root.iter(SVG + "text"):
        kinds = classes(text)
        if "line" not in kinds:
            continue
        out += to_cp850(text.text or "")
        if "unended" not in kinds:
            out += b"\r\n"
    return bytes(out)


def same_output(checker_out, caption):
    """Equal bytes; a runtime-error report is compared by its number alone,
    since its code addresses are the program's own."""
    at = checker_out.find(b"Runtime error ")
    if at < 0:
        return checker_out == caption
    if caption[:at] != checker_out[:at]:
        return False
    a = runner.REPORT.match(checker_out[at:])
    b = runner.REPORT.match(caption[at:])
    return bool(a and b and a.group(1) == b.group(1))


def marked_ids(root):
    return {e.get("id") for e in root.iter() if e.get("id") and ("fault" in classes(e) or "fault-text" in classes(e))}


def by_id(root, name):
    for e in root.iter():
        if e.get("id") == name:
            return e
    return None


def dots(root):
    """The pixel position of every point, by number, from the points path."""
    d = by_id(root, "points").get("d")
    return [None] + [(float(x), float(y)) for x, y in re.findall(r"M(-?[\d.]+) (-?[\d.]+)h0", d)]


def cell_squares(root):
    """Every cell square of the grid as (x, y, side)."""
    squares = []
    for name in ("unplaced", "matching", "differing"):
        path = by_id(root, name)
        for x, y, side in re.findall(r"M(-?[\d.]+) (-?[\d.]+)h(\d+)", path.get("d")):
            squares.append((float(x), float(y), int(side)))
    return squares


def verdict(checker_out):
    """The checker's last line, in code page 850 bytes."""
    lines = checker_out.split(b"\r\n")
    return lines[-2] if len(lines) >= 2 else checker_out
