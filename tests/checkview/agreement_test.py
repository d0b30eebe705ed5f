#!/usr/bin/env python3
"""checkview against the checkers on every case of their end-to-end tables:
the picture is well-formed XML, its caption holds exactly the checker's
lines, the exit code is the checker's, the marked elements are the ones
the message names, drawn where the named things are, and what is drawn of
the answer (each cell's move, each exam's day) is what the answer says."""

import argparse
import math
import os
import random
import re
import shlex
import sys

import pictures
import runner

TABLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e", "cases")

# The verdict's start (code page 850) and the ids marked for it.
MARKS = {
    "pathcheck": [
        (b"L\xe4igud ", {"edge-1", "edge-2", "meeting"}),
        (b"Korduvalt l\x84bitud punkt ", {"repeated"}),
        (b"Lubamatu punkti number ", {"bad-number"}),
        (b"Enneaegne faili l\xe4pp", {"missing-number"}),
        (b"Viga faili lugemisel", {"unreadable-number"}),
    ],
    "cellcheck": [
        (b"Vale v\x84\x84rtus ", {"wrong-cell"}),
        (b"Korduv k\x84ik ", {"repeated-move"}),
        (b"Lubamatu k\x84ik ", {"outside-move"}),
        (b"Lubamatu k\x84ikude arv ", {"answer-line"}),
        (b"Vale vastus ", {"answer-line"}),
    ],
    "examcheck": [
        (b"Tundmatu aine EI SAA", {"fault-subject", "answer-line"}),
        (b"Tundmatu aine ", {"fault-subject"}),
        (b"Korduv eksam aines ", {"fault-subject"}),
        (b"Tundmatu eksamip\x84ev ", {"fault-subject", "fault-day"}),
        (b"Ebapiisav \xe4ppimise aeg aines ", {"fault-subject", "fault-day"}),
        (b"Vale vastus ", {"answer-line"}),
    ],
}


def expected_marks(checker, line):
    for start, ids in MARKS[checker]:
        if line.startswith(start):
            return ids
    return set()


def near(a, b, tolerance=0.11):
    return abs(a - b) <= tolerance


def distance_to_segment(p, a, b):
    (px, py), (ax, ay), (bx, by) = p, a, b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / length))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def check_path_geometry(root, line):
    """The red edges join the dots of the message's four points, the meeting
    mark lies on both, a repeated point's ring on its dot."""
    dot = pictures.dots(root)
    if line.startswith(b"L\xe4igud "):
        numbers = [int(n) for n in line[len(b"L\xe4igud "):].replace(b" ja ", b"-").split(b" ")[0].split(b"-")]
        for name, (a, b) in (("edge-1", numbers[:2]), ("edge-2", numbers[2:])):
            edge = pictures.by_id(root, name)
            ends = [(float(edge.get("x1")), float(edge.get("y1"))), (float(edge.get("x2")), float(edge.get("y2")))]
            if ends != [dot[a], dot[b]]:
                return f"{name} runs {ends}, points {a} and {b} lie at {dot[a]} {dot[b]}"
        meeting = pictures.by_id(root, "meeting")
        place = (float(meeting.get("cx")), float(meeting.get("cy")))
        for a, b in (numbers[:2], numbers[2:]):
            if distance_to_segment(place, dot[a], dot[b]) > 0.5:
                return f"meeting place {place} is off edge {a}-{b}"
    if line.startswith(b"Korduvalt"):
        k = int(line.split(b" ")[-1])
        ring = pictures.by_id(root, "repeated")
        if (float(ring.get("cx")), float(ring.get("cy"))) != dot[k]:
            return f"the ring is not on point {k}"
    return None


def check_cell_geometry(root, line):
    """The marked cell is the square at the message's row and column."""
    for start, name in ((b"Vale v\x84\x84rtus ", "wrong-cell"), (b"Korduv k\x84ik ", "repeated-move")):
        if not line.startswith(start):
            continue
        words = line.replace(b",", b" ").split()
        r, c = (int(words[4]), int(words[5])) if name == "wrong-cell" else (int(words[2]), int(words[3]))
        squares = pictures.cell_squares(root)
        left = min(x for x, _, _ in squares)
        top = min(y for _, y, _ in squares)
        side = squares[0][2]
        mark = pictures.by_id(root, name)
        centre = (float(mark.get("x")) + float(mark.get("width")) / 2, float(mark.get("y")) + float(mark.get("height")) / 2)
        box = (left + (c - 1) * side, top + (r - 1) * side)
        if not (box[0] < centre[0] < box[0] + side and box[1] < centre[1] < box[1] + side):
            return f"{name} at {centre} is not in cell {r} {c} at {box}"
    return None


def check_exam_geometry(root, line):
    """The marked row holds the named subject's label; a marked day sits at
    that day of the axis."""
    subject = pictures.by_id(root, "fault-subject")
    if subject is None:
        return None
    top = float(subject.get("y"))
    bottom = top + float(subject.get("height"))
    labels = [t for t in root.iter(pictures.SVG + "text") if "name" in pictures.classes(t)]
    inside = [t for t in labels if top < float(t.get("y")) < bottom]
    if len(inside) != 1:
        return f"the marked row holds {len(inside)} labels"
    name = line.split(b" aines ", 1)[1] if b" aines " in line else line[len(b"Tundmatu aine "):]
    shown = pictures.to_cp850((inside[0].text or "").rstrip("\u2026"))
    if not name.startswith(shown):
        return f"the marked row is {shown!r}, the message names {name!r}"
    day = pictures.by_id(root, "fault-day")
    if day is not None:
        ticks = [(int(t.text), float(t.get("x"))) for t in root.iter(pictures.SVG + "text")
                 if "small" in pictures.classes(t) and t.get("text-anchor") == "middle" and (t.text or "").lstrip("-").isdigit()]
        (d1, x1), (d2, x2) = ticks[0], ticks[-1]
        if line.startswith(b"Tundmatu eksamip\x84ev "):
            named = int(line.split(b" ")[2])
            expected = x1 + (named - d1) * (x2 - x1) / (d2 - d1)
            if abs(float(day.get("cx")) - expected) > 0.6:
                return f"day {named} marked at {day.get('cx')}, the axis puts it at {expected}"
        if abs(float(day.get("cy")) - (top + bottom) / 2) > 2:
            return "the marked day is not on the marked row"
    return None


def file_lines(case, argument):
    """The lines of the case's file named by checker argument `argument` (1
    up), split at each line end the checkers know; None for no such file."""
    name = case.args[argument - 1]
    for kind, file_name, data in case.files:
        if kind == "file" and file_name == name:
            return re.split(rb"\r\n|\r|\n", data)
    return None


def int16(value):
    """A number as the checkers keep it: its low 16 bits."""
    return (value + 32768) % 65536 - 32768


def solvable(case):
    model = file_lines(case, 2)
    return model is not None and model[0] != b"EI SAA"


CLEAN_MOVE = re.compile(rb"[ \t]*(-?\d{1,9})[ \t]+(-?\d{1,9})[ \t]*")
CLEAN_DAY = re.compile(rb"[ \t]*(-?\d{1,9})[ \t]*")
BLANK_LINE = re.compile(rb"[ \t]*")


def plain_items(lines, start, pattern, with_line):
    """The items of an answer read as the checkers read plain files: from
    line `start`, each item on the next line that is not blank (a number
    read passes blank lines), with the line before it first when
    `with_line`; the rest of an item's line is passed. Stops at the first
    line that is not plain."""
    items = []
    at = start
    while True:
        head = None
        if with_line:
            if at >= len(lines):
                return items
            head, at = lines[at], at + 1
        while at < len(lines) and BLANK_LINE.fullmatch(lines[at]):
            at += 1
        match = pattern.fullmatch(lines[at]) if at < len(lines) else None
        if match is None:
            return items
        numbers = tuple(int16(int(v)) for v in match.groups())
        items.append((head, numbers) if with_line else numbers)
        at += 1


def numbered_from_one(numbers, what):
    if sorted(numbers) != list(range(1, len(numbers) + 1)):
        return f"{what} are numbered {sorted(numbers)}, not 1 up"
    return None


def check_cell_order(root, case, code):
    """Each move number stands in the cell that the answer's move of that
    number names, the numbers run from 1, and an accepted order places every
    cell whose task value is not 0."""
    group = pictures.by_id(root, "moves")
    if group is None or pictures.by_id(root, "unplaced") is None:
        return None
    squares = pictures.cell_squares(root)
    left = min(x for x, _, _ in squares)
    top = min(y for _, y, _ in squares)
    side = squares[0][2]
    drawn = {}
    for text in group.iter(pictures.SVG + "text"):
        cell = (int((float(text.get("y")) - top) // side) + 1, int((float(text.get("x")) - left) // side) + 1)
        drawn[int(text.text)] = cell
    problem = numbered_from_one(drawn, "the moves")
    if problem:
        return problem
    values = [t.text for t in pictures.by_id(root, "values").iter(pictures.SVG + "text")]
    if code == 0 and solvable(case) and len(drawn) != sum(v != "0" for v in values):
        return f"an accepted order numbers {len(drawn)} cells, the task has {sum(v != '0' for v in values)} to place"
    moves = plain_items(file_lines(case, 3) or [], 1, CLEAN_MOVE, False)
    for k, cell in enumerate(moves[:len(drawn)], 1):
        if drawn[k] != cell:
            return f"move {k} is drawn in cell {drawn[k]}, the answer places {cell}"
    return None


def check_exam_order(root, case, code):
    """Each numbered day stands on the row of the subject that the answer's
    exam of that number names, at its day, the numbers run from 1, and an
    accepted plan numbers every subject."""
    texts = list(root.iter(pictures.SVG + "text"))
    labels = [t for t in texts if "name" in pictures.classes(t)]
    marks = {int(t.text.rstrip(".")): t for t in texts if "move" in pictures.classes(t)}
    ticks = [(int(t.text), float(t.get("x"))) for t in texts
             if "small" in pictures.classes(t) and t.get("text-anchor") == "middle" and (t.text or "").lstrip("-").isdigit()]
    problem = numbered_from_one(marks, "the exams")
    if problem:
        return problem
    if code == 0 and solvable(case) and len(marks) != len(labels):
        return f"an accepted plan numbers {len(marks)} of {len(labels)} subjects"
    (d1, x1), (d2, x2) = ticks[0], ticks[-1]
    exams = plain_items(file_lines(case, 3) or [], 0, CLEAN_DAY, True)
    for i, (name, (day,)) in enumerate(exams[:len(marks)], 1):
        mark = marks[i]
        row = [t for t in labels if abs(float(t.get("y")) - (float(mark.get("y")) + 12)) < 0.5]
        shown = pictures.to_cp850((row[0].text or "").rstrip("\u2026")) if len(row) == 1 else None
        if shown is None or not name.startswith(shown):
            return f"exam {i} is drawn on the row of {shown!r}, the answer names {name!r}"
        at = x1 + (day - d1) * (x2 - x1) / (d2 - d1)
        if abs(float(mark.get("x")) - at) > 0.6:
            return f"exam {i} is drawn at {mark.get('x')}, day {day} lies at {at:.1f}"
    return None


def generated_cases(checker, count):
    """Small tasks and answers made of a seeded mix of plausible lines and
    hostile bytes (markup characters, control bytes, every high byte): the
    same agreement must hold, and the picture must stay well-formed."""
    rng = random.Random(f"checkview {checker}")
    hostile = b"<>&\"'\x00\x01\x09\x0b\x1a\x7f\x84\x94\xe4\xff"

    def noise():
        return bytes(rng.choice(hostile) for _ in range(rng.randint(0, 4)))

    def line(*words):
        text = b" ".join(str(w).encode() if not isinstance(w, bytes) else w for w in words)
        return text + (noise() if rng.random() < 0.15 else b"") + b"\r\n"

    cases = []
    for k in range(count):
        case = runner.Case(f"generated {checker} {k}", 0)
        case.program = checker
        case.exit = 0
        if checker == "pathcheck":
            n = rng.randint(0, 9)
            task = line(n) + b"".join(line(rng.randint(-5, 5), rng.randint(-5, 5)) for _ in range(n))
            order = list(range(1, n + 1))
            rng.shuffle(order)
            if order and rng.random() < 0.3:
                order[rng.randrange(len(order))] = rng.choice([0, n + 1, order[0], 65537])
            answer = line(*order[: n - (rng.random() < 0.1)]) if order else noise()
            case.files = [("file", "in", task), ("file", "out", answer)]
            case.args = ["in", "out"]
        elif checker == "examcheck":
            n = rng.randint(0, 4)
            names = [rng.choice([b"Algebra", b"Ajalugu", b"<b>&amp;", noise() + b"x"]) for _ in range(n)]
            task = line(n)
            for name in names:
                days = [rng.randint(-3, 30) for _ in range(rng.randint(0, 4))]
                task += name + b"\r\n" + line(rng.randint(0, 6)) + line(len(days), *days)
            model = rng.choice([b"EI SAA\r\n", b"plan\r\n"])
            picks = names[:]
            rng.shuffle(picks)
            answer = b"".join(p + b"\r\n" + line(rng.randint(0, 30)) for p in picks[: rng.randint(0, n + 1)])
            if rng.random() < 0.2:
                answer = rng.choice([b"EI SAA\r\n", noise()])
            case.files = [("file", "in", task), ("file", "model", model), ("file", "out", answer)]
            case.args = ["in", "model", "out"]
        else:
            m, n = rng.randint(0, 4), rng.randint(0, 4)
            task = line(m, n) + b"".join(line(*(rng.randint(0, 5) for _ in range(n))) for _ in range(m))
            model = rng.choice([b"EI SAA\r\n", b"4\r\n"])
            cells = [(r, c) for r in range(1, m + 1) for c in range(1, n + 1)]
            rng.shuffle(cells)
            moves = cells[: rng.randint(0, len(cells))]
            if rng.random() < 0.2:
                moves.append(rng.choice([(0, 1), (m + 1, 1)] + moves[:1]))
            answer = line(rng.choice([len(moves), m * n])) + b"".join(line(r, c) for r, c in moves)
            if rng.random() < 0.2:
                answer = rng.choice([b"EI SAA\r\n", noise() + b"\r\n"])
            case.files = [("file", "in", task), ("file", "model", model), ("file", "out", answer)]
            case.args = ["in", "model", "out"]
        cases.append(case)
    return cases


GEOMETRY = {"pathcheck": check_path_geometry, "cellcheck": check_cell_geometry, "examcheck": check_exam_geometry}
# What is drawn from the answer in every picture, accepted or not.
ORDER = {"cellcheck": check_cell_order, "examcheck": check_exam_order}


def check_case(options, checker, case):
    out, code, svg, view_code = pictures.run_both(options.bin_dir, checker, case, shlex.split(options.wrapper),
                                                  options.exe_suffix)
    if view_code != code:
        return f"exit code {view_code}, the checker's {code}; the checker wrote {out[:200]!r}"
    try:
        root = pictures.parse(svg)
    except Exception as error:  # any parse failure is the finding
        return f"not well-formed XML: {error}"
    caption = pictures.caption_bytes(root)
    if not pictures.same_output(out, caption):
        return f"caption {caption[:300]!r}, the checker wrote {out[:300]!r}"
    line = pictures.verdict(out)
    marked = pictures.marked_ids(root)
    wanted = expected_marks(checker, line) if code == 1 else set()
    if marked != wanted:
        return f"marked {sorted(marked)}, the message {line[:120]!r} names {sorted(wanted)}"
    problem = GEOMETRY[checker](root, line) if wanted else None
    if problem is None and checker in ORDER and code <= 1:
        problem = ORDER[checker](root, case, code)
    return problem


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--exe-suffix", default="")
    parser.add_argument("--wrapper", default="", help="command that starts a program, e.g. wine")
    parser.add_argument("--platform", default="posix", choices=["posix", "windows"])
    parser.add_argument("-k", "--filter", default="")
    parser.add_argument("--generated", type=int, default=60, help="generated cases for each checker")
    options = parser.parse_args()
    options.bin_dir = os.path.abspath(options.bin_dir)
    failed = passed = skipped = 0
    for checker in ("pathcheck", "examcheck", "cellcheck"):
        table = os.path.join(TABLES, checker + ".cases")
        for case in runner.read_table(table) + generated_cases(checker, options.generated):
            if options.filter not in case.title:
                continue
            if pictures.runnable(case, checker, options.platform):
                skipped += 1
                continue
            problem = check_case(options, checker, case)
            if problem:
                failed += 1
                print(f"FAIL {checker}.cases:{case.line} {case.title}\n      {problem}")
            else:
                passed += 1
    print(f"{passed} passed, {failed} failed, {skipped} not runnable here")
    return 1 if failed or passed == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
