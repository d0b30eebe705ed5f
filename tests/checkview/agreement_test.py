#!/usr/bin/env python3
"""checkview against the checkers on every case of their end-to-end tables:
the picture is well-formed XML, its caption holds exactly the checker's
lines, the exit code is the checker's, and the marked elements are the
ones the message names, drawn where the named things are."""

import argparse
import math
import os
import random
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
    return GEOMETRY[checker](root, line) if wanted else None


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
