#!/usr/bin/env python3
"""A sample of checkview's pictures drawn by a real SVG renderer
(rsvg-convert): in a rejected case the fault colour shows where each marked
element is; in an accepted one it shows nowhere."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile

import pictures
import png_reader
import runner

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "e2e", "cases")
EXAMPLES = os.path.join(HERE, "..", "..", "examples")
SKIPPED = 77

# Cases of the tables, by title, and the pictures of the examples.
SAMPLE_CASES = {
    "pathcheck": ["edges that cross: the diagonals of a square", "the repeat at the lowest position is reported, not the nearest pair"],
    "cellcheck": ["a cell placed twice", "a wrong order of the 2 x 2 grid"],
    "examcheck": ["a day that is no exam day", "a repeat is found before its day is read",
                  "a later exam on the previous day plus the study time is too early"],
}
EXAMPLE_RUNS = [
    ("pathcheck", ["input.txt", "answer-rejected.txt"], True),
    ("pathcheck", ["input.txt", "answer-accepted.txt"], False),
    ("cellcheck", ["solvable-input.txt", "solvable-model.txt", "solvable-rejected.txt"], True),
    ("cellcheck", ["solvable-input.txt", "solvable-model.txt", "solvable-accepted.txt"], False),
    ("examcheck", ["solvable-input.txt", "solvable-model.txt", "solvable-rejected.txt"], True),
    ("examcheck", ["solvable-input.txt", "solvable-model.txt", "solvable-accepted.txt"], False),
]


def is_fault_colour(pixel):
    r, g, b = pixel
    return r >= 200 and g <= 60 and b <= 60


def fault_pixels(rows, x, y, reach):
    """Fault-coloured pixels in the square of half side `reach` around (x, y)."""
    count = 0
    for py in range(max(0, int(y - reach)), min(len(rows), int(y + reach) + 1)):
        row = rows[py]
        for px in range(max(0, int(x - reach)), min(len(row), int(x + reach) + 1)):
            count += is_fault_colour(row[px])
    return count


def places(element):
    """Where a marked element must show its colour: (x, y, reach)."""
    tag = element.tag.replace(pictures.SVG, "")
    if tag == "circle":
        r = float(element.get("r"))
        return [(float(element.get("cx")) + r, float(element.get("cy")), 2.5)]
    if tag == "line":
        x1, y1, x2, y2 = (float(element.get(k)) for k in ("x1", "y1", "x2", "y2"))
        return [((x1 + x2) / 2, (y1 + y2) / 2, 2.5)]
    if tag == "rect":
        x, y, h = float(element.get("x")), float(element.get("y")), float(element.get("height"))
        return [(x, y + h / 2, 2.5)]
    if tag == "text":
        return [(float(element.get("x")) + 20, float(element.get("y")) - 4, 20)]
    raise ValueError(f"no place known for a {tag}")


def judge(svg, expect_fault, work, title):
    svg_path = os.path.join(work, "picture.svg")
    png_path = os.path.join(work, "picture.png")
    with open(svg_path, "wb") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", svg_path, "-o", png_path], check=True, timeout=60)
    rows = png_reader.read_png(png_path)
    root = pictures.parse(svg)
    problems = []
    if not expect_fault:
        total = sum(is_fault_colour(p) for row in rows for p in row)
        if total:
            problems.append(f"{total} pixels of the fault colour in an accepted picture")
    marked = [e for e in root.iter() if e.get("id") in pictures.marked_ids(root)]
    if expect_fault and not marked:
        problems.append("nothing is marked")
    for element in marked:
        for x, y, reach in places(element):
            if fault_pixels(rows, x, y, reach) == 0:
                problems.append(f"no fault colour at {element.get('id')} ({x:.1f}, {y:.1f})")
    return [f"{title}: {p}" for p in problems]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", required=True)
    options = parser.parse_args()
    options.bin_dir = os.path.abspath(options.bin_dir)
    if shutil.which("rsvg-convert") is None:
        print("rsvg-convert is not installed (Debian: librsvg2-bin)")
        return SKIPPED
    view = os.path.join(options.bin_dir, "checkview")
    problems = []
    runs = 0
    work = tempfile.mkdtemp(prefix="checkview-png-")
    try:
        for checker, titles in SAMPLE_CASES.items():
            cases = {c.title: c for c in runner.read_table(os.path.join(TABLES, checker + ".cases"))}
            for title in titles:
                case = cases[title]
                _, code, svg, _ = pictures.run_both(options.bin_dir, checker, case)
                problems += judge(svg, code == 1, work, f"{checker}: {title}")
                runs += 1
        for checker, files, rejected in EXAMPLE_RUNS:
            folder = os.path.join(EXAMPLES, checker)
            done = subprocess.run([view, checker] + files, cwd=folder, capture_output=True, timeout=60)
            problems += judge(done.stdout, rejected, work, f"{checker} example {files[-1]}")
            runs += 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    for p in problems:
        print("FAIL " + p)
    print(f"{runs} pictures rendered, {len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
