#!/usr/bin/env python3
"""Runs the reference solvers and the wrong solutions on seeded generated
tasks, judged by the built checkers.

Every generated input first passes its strict validator (with the model
answer, where the task has one). Each solver's answer must then be accepted
by its checker, and each wrong solution must be rejected by its checker on
at least one of the tasks.

    solvers_test.py --bin-dir BUILD/bin [--seed N]
"""

import argparse
import os
import random
import subprocess
import sys
import tempfile

INT16_MIN, INT16_MAX = -32768, 32767

# --- closed path tasks: lists of distinct points, not all on one line


def path_tasks(rng):
    tasks = {}
    tasks["triangle"] = [(0, 0), (1, 0), (0, 1)]
    tasks["thin triangle"] = [(INT16_MIN, INT16_MIN), (INT16_MAX, INT16_MAX), (INT16_MAX, INT16_MAX - 1)]
    tasks["a collinear pair on the first ray"] = [(0, 0), (2, 0), (1, 0), (3, 3)]
    # The largest N over the whole 16-bit range.
    spread = set()
    while len(spread) < 1000:
        spread.add((rng.randint(INT16_MIN, INT16_MAX), rng.randint(INT16_MIN, INT16_MAX)))
    tasks["1000 points over the whole range"] = sorted(spread, key=lambda _: rng.random())
    # All but one on the lowest row: the first ray holds 999 points.
    tasks["999 on the first ray"] = [(x, 0) for x in range(999)] + [(500, 1)]
    # All but one on a vertical line: the last ray holds them all.
    tasks["999 on a vertical line"] = [(0, y) for y in range(999)] + [(5, 3)]
    tasks["vertical line, extra point left"] = [(0, y) for y in range(-400, 400)] + [(-1, 10)]
    # Many points on both the first and the last ray, a few between.
    both = [(x, 0) for x in range(0, 400)] + [(-k, k) for k in range(1, 400)]
    both += [(rng.randint(-50, 50), rng.randint(60, 300)) for _ in range(150)]
    tasks["many on the first and the last ray"] = list(dict.fromkeys(both))
    # Lattice points of one steep line, with one a step off it: every
    # neighbouring pair of directions differs by a hair.
    near = [(x, 7 * x) for x in range(-4000, 4001, 9)] + [(1, 8)]
    tasks["nearly collinear on a steep line"] = list(dict.fromkeys(p for p in near if INT16_MIN <= p[1] <= INT16_MAX))
    tasks["nearly collinear, long and flat"] = [(x, 0) for x in range(INT16_MIN, INT16_MAX, 700)] + [(0, 1)]
    tasks["the four corners"] = [(INT16_MIN, INT16_MIN), (INT16_MAX, INT16_MIN), (INT16_MAX, INT16_MAX),
                                 (INT16_MIN, INT16_MAX)]
    # Small grids: many collinear triples, rays of several points.
    for round_ in range(12):
        side = rng.randint(2, 7)
        cells = [(x, y) for x in range(side) for y in range(side)]
        rng.shuffle(cells)
        chosen = cells[:rng.randint(3, len(cells))]
        if len({(b[0] - chosen[0][0]) * (c[1] - chosen[0][1]) - (b[1] - chosen[0][1]) * (c[0] - chosen[0][0])
                for b in chosen for c in chosen}) == 1:
            chosen.append((side, side + 1))
        tasks[f"small grid {round_}"] = chosen
    return {name: f"{len(points)}\n" + "".join(f"{x} {y}\n" for x, y in points) for name, points in tasks.items()}


# --- exam tasks: (name, study time, days) per subject


def exam_plan(subjects):
    """A plan by the earliest end of every set of subjects, or None."""
    count = len(subjects)
    never = None
    end = [never] * (1 << count)
    last = [0] * (1 << count)
    end[0] = 1
    for s in range(1 << count):
        if end[s] is None:
            continue
        for i, (_, study, days) in enumerate(subjects):
            if s >> i & 1:
                continue
            fits = [d for d in days if d > end[s] + study]
            if fits and (end[s | 1 << i] is None or min(fits) < end[s | 1 << i]):
                end[s | 1 << i] = min(fits)
                last[s | 1 << i] = i
    full = (1 << count) - 1
    if end[full] is None:
        return None
    plan, s = [], full
    while s:
        plan.append((last[s], end[s]))
        s &= ~(1 << last[s])
    return plan[::-1]


def exam_names(rng, count):
    names, seen = [], set()
    while len(names) < count:
        length = rng.choice([1, 3, 8, 255])
        name = "".join(rng.choice("abcdefghijklmnopqrstuvwxyzAEIOU0123456789") for _ in range(length))
        if length > 3 and rng.random() < 0.5:
            cut = rng.randint(1, length - 2)
            name = name[:cut] + " " + name[cut + 1:]
        if name.replace(" ", "") not in seen:
            seen.add(name.replace(" ", ""))
            names.append(name)
    return names


def exam_tasks(rng):
    tasks = {}
    tasks["one subject, one day"] = [("Algebra", 0, [2])]
    tasks["one subject, too soon"] = [("Algebra", 4, [5])]
    tasks["one subject, no day"] = [("Algebra", 3, [])]
    tasks["a subject with no day among others"] = [("A", 0, [5]), ("B", 1, []), ("C", 0, [9])]
    tasks["largest study time and day"] = [("Long", INT16_MAX - 2, [INT16_MAX, 1])]
    # The soonest exam takes the only day that the other needs.
    tasks["soonest first fails"] = [("History", 10, [12]), ("Art", 0, [5, 30])]
    tasks["shortest study first fails"] = [("Chemistry", 0, [30, 40]), ("Physics", 6, [8])]
    # Ten subjects whose days follow each other as tightly as the rule allows.
    day, chain = 1, []
    for i in range(10):
        study = rng.randint(0, 50)
        day += study + 1
        chain.append((f"Subject {i + 1}", study, [day, rng.randint(1, day)]))
    chain.reverse()
    tasks["ten in the tightest chain"] = chain
    tasks["ten in a chain a day short"] = [(n, s + (1 if i == 4 else 0), d) for i, (n, s, d) in enumerate(chain)]
    for round_ in range(24):
        count = rng.choice([1, 2, 5, 10, 10, 10])
        names = exam_names(rng, count)
        top = rng.choice([30, 200, INT16_MAX])
        subjects = []
        for name in names:
            days = [rng.randint(1, top) for _ in range(rng.choice([0, 1, 2, 3, 10]) if rng.random() < 0.95 else 0)]
            if not days and rng.random() < 0.8:
                days = [rng.randint(1, top)]
            subjects.append((name, rng.randint(0, top // (2 * count)), days))
        tasks[f"random {round_}"] = subjects

    def text(subjects):
        return f"{len(subjects)}\n" + "".join(f"{name}\n{study}\n{' '.join(map(str, [len(days)] + days))}\n"
                                              for name, study, days in subjects)

    def model(subjects):
        plan = exam_plan(subjects)
        if plan is None:
            return "EI SAA\n"
        return "".join(f"{subjects[i][0]}\n{day}\n" for i, day in plan)

    return {name: (text(s), model(s), exam_plan(s) is not None) for name, s in tasks.items()}


# --- cell tasks: grids built by a placing order, and grids that none builds

STEPS = ((-1, 0), (1, 0), (0, -1), (0, 1))


def placed_grid(rows, columns, order):
    grid = [[0] * (columns + 2) for _ in range(rows + 2)]
    for r, c in order:
        grid[r][c] = 1
        for dr, dc in STEPS:
            if grid[r + dr][c + dc] > 0:
                grid[r + dr][c + dc] += 1
    return [row[1:columns + 1] for row in grid[1:rows + 1]]


def cell_tasks(rng):
    tasks = {}

    def add(name, rows, columns, grid, order):
        text = f"{rows} {columns}\n" + "".join(" ".join(map(str, row)) + "\n" for row in grid)
        model = "EI SAA\n" if order is None else f"{len(order)}\n" + "".join(f"{r} {c}\n" for r, c in order)
        tasks[name] = (text, model, order is not None)

    add("1x1", 1, 1, [[1]], [(1, 1)])
    add("1x1 with no order", 1, 1, [[2]], None)
    for rows, columns in ((1, 2), (1, 100), (100, 1), (7, 9), (100, 100)):
        order = [(r, c) for r in range(1, rows + 1) for c in range(1, columns + 1)]
        rng.shuffle(order)
        grid = placed_grid(rows, columns, order)
        add(f"{rows}x{columns}", rows, columns, grid, order)
        # The values of a placed grid add up to the cells plus the pairs of
        # side neighbours, whatever the order: one changed value leaves none.
        r, c = rng.randrange(rows), rng.randrange(columns)
        changed = [row[:] for row in grid]
        changed[r][c] += 1 if changed[r][c] < 5 else -1
        add(f"{rows}x{columns} with no order", rows, columns, changed, None)
    # Placed from the last row upwards, right to left: reading order is wrong.
    backwards = [(r, c) for r in range(100, 0, -1) for c in range(100, 0, -1)]
    add("100x100 placed backwards", 100, 100, placed_grid(100, 100, backwards), backwards)
    add("100x100 all ones", 100, 100, [[1] * 100 for _ in range(100)], None)
    return tasks


def run(program, args, stdin=None):
    done = subprocess.run([program] + args, input=stdin, capture_output=True, timeout=20)
    return done.returncode, done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin-dir", required=True)
    parser.add_argument("--seed", type=int, default=20240529)
    options = parser.parse_args()
    rng = random.Random(options.seed)
    bin_dir = options.bin_dir
    wrong_dir = os.path.join(bin_dir, "wrong")

    suites = [
        ("pathcheck", "pathvalid", "pathsolve", ["path_by_x", "path_no_collinear_fix"],
         {name: (text, None, True) for name, text in path_tasks(rng).items()}),
        ("examcheck", "examvalid", "examsolve", ["exam_earliest_day", "exam_shortest_study"], exam_tasks(rng)),
        ("cellcheck", "cellvalid", "cellsolve", ["cell_row_major", "cell_never"], cell_tasks(rng)),
    ]
    failures = []
    with tempfile.TemporaryDirectory(prefix="solvers-test-") as folder:
        input_file = os.path.join(folder, "in")
        model_file = os.path.join(folder, "model")
        answer_file = os.path.join(folder, "answer")
        for checker, validator, solver, wrongs, tasks in suites:
            rejected = {wrong: [] for wrong in wrongs}
            answers = {True: 0, False: 0}
            for name, (text, model, solvable) in tasks.items():
                answers[solvable] += 1
                with open(input_file, "w", newline="") as f:
                    f.write(text)
                jury = [input_file]
                if model is not None:
                    with open(model_file, "w", newline="") as f:
                        f.write(model)
                    jury.append(model_file)
                code, out = run(os.path.join(bin_dir, validator), jury)
                if code != 0:
                    failures.append(f"{validator} refuses '{name}': {out.decode('latin-1').strip()}")
                    continue

                def judge(program):
                    code, out = run(program, [], text.encode())
                    if code != 0:
                        return None
                    with open(answer_file, "wb") as f:
                        f.write(out)
                    return run(os.path.join(bin_dir, checker), jury + [answer_file])

                verdict = judge(os.path.join(bin_dir, solver))
                if verdict is None or verdict[0] != 0:
                    shown = "did not run" if verdict is None else verdict[1].decode("latin-1").strip()
                    failures.append(f"{checker} rejects {solver} on '{name}': {shown}")
                for wrong in wrongs:
                    verdict = judge(os.path.join(wrong_dir, wrong))
                    if verdict is None or verdict[0] not in (0, 1):
                        failures.append(f"{wrong} did not run to a verdict on '{name}'")
                    elif verdict[0] == 1:
                        rejected[wrong].append(name)
            print(f"{solver}: {len(tasks)} tasks ({answers[True]} with an answer, {answers[False]} without)")
            if model is not None and not (answers[True] and answers[False]):
                failures.append(f"{solver}: the tasks must have answers and lack them both")
            for wrong, names in rejected.items():
                print(f"  {wrong}: rejected on {len(names)} of {len(tasks)}")
                if not names:
                    failures.append(f"{wrong} is never rejected")
    for failure in failures:
        print("FAIL", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
