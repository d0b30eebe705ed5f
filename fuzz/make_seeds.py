#!/usr/bin/env python3
"""Writes the fuzzers' seed inputs from the end-to-end tables.

  make_seeds.py TARGET OUT_DIR

TARGET is reader, PROGRAM_contestant / PROGRAM_jury for pathcheck,
examcheck and cellcheck, or pathvalid, examvalid or cellvalid. Each seed
has the layout that the target's input has (see fuzz_reader.cpp,
oracle.cpp and fuzz_validator.cpp)."""

import hashlib
import os
import random
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(here)
sys.path.insert(0, os.path.join(root, "tests", "e2e"))
from runner import read_table  # noqa: E402

FIXED_JURIES = {"pathcheck": 5, "examcheck": 5, "cellcheck": 5}
ANSWERS = 4
GENERATOR_BYTES = 64


def cases(program):
    table = os.path.join(root, "tests", "e2e", "cases", program + ".cases")
    return read_table(table) if os.path.exists(table) else []


def files_of(case):
    return {name: value for kind, name, value in case.files if kind == "file"}


def role_files(program, case):
    """The case's jury input, model answer and contestant's file, where the
    arguments name files of the case."""
    files = files_of(case)
    roles = [files.get(a) for a in case.args]
    if program == "pathcheck":
        if len(roles) != 2:
            return None
        return roles[0], b"", roles[1]
    if len(roles) != 3:
        return None
    return roles[0], roles[1], roles[2]


def reader_seeds():
    data = set()
    for name in os.listdir(os.path.join(root, "tests", "e2e", "cases")):
        if name.endswith(".cases"):
            for case in read_table(os.path.join(root, "tests", "e2e", "cases", name)):
                for value in files_of(case).values():
                    if value is not None and len(value) < 4096:
                        data.add(value)
    # Every kind of operation, with a read of a whole line among them.
    ops = bytes([0, 2, 0, 4, 1, 3, 255, 5, 0, 0, 2, 4, 3, 10, 1, 8, 0, 0, 0, 7, 9, 3, 10, 11, 12, 0, 5,
                 13, 0, 2, 3, 255, 7, 0, 4, 36, 70, 70, 70, 70, 14, 0, 5, 0x1F])
    rng = random.Random(1)
    for value in sorted(data):
        for kind in range(3):
            head = bytes([kind, rng.randrange(256), 0, 255, len(ops)])
            yield head + ops + value


def contestant_seeds(program):
    rng = random.Random(2)
    answers = set()
    for case in cases(program):
        roles = role_files(program, case)
        if roles and roles[2] is not None:
            answers.add(roles[2])
    for answer in sorted(answers):
        for jury in range(FIXED_JURIES[program]):
            yield bytes([jury]) + answer
        generator = bytes(rng.randrange(256) for _ in range(GENERATOR_BYTES))
        yield bytes([128]) + generator + answer


def jury_seeds(program):
    seen = set()
    for case in cases(program):
        roles = role_files(program, case)
        if not roles or roles[0] is None:
            continue
        model = (roles[1] or b"")[:255]
        seed = bytes([0, len(model), 0]) + model + roles[0]
        if seed not in seen:
            seen.add(seed)
            yield seed
    # Jury files beyond the tables: a head line, then a body repeated
    # (byte 2) times 8.
    beyond = {
        "pathcheck": [(b"", b"1001\n", b"1 2\n", 126), (b"", b"32767\n", b"0 0\n", 255)],
        "examcheck": [(b"x\n", b"11\n", b"A\n1\n1 5\n", 2),
                      (b"x\n", b"1\n", b"A\n1\n11 1 2 3 4 5 6 7 8 9 10 11\n", 0)],
        "cellcheck": [(b"x\n", b"101 1\n", b"1\n", 13), (b"x\n", b"1 101\n", b"1 ", 13),
                      (b"x\n", b"100 100\n", b"1 1 1 1 1 1 1 1 1 1\n", 125),
                      (b"x\n", b"-5 200\n", b"1\n", 1)],
    }
    for model, head, body, repeats in beyond[program]:
        for answer in range(ANSWERS):
            yield bytes([answer, len(model), repeats]) + model + head + body


VALIDATORS = {"pathvalid": "pathcheck", "examvalid": "examcheck", "cellvalid": "cellcheck"}


def table_files(case):
    """The case's files, the table's shared ones under its own."""
    files = {name: value for kind, name, value in case.shared_files if kind == "file"}
    files.update(files_of(case))
    return files


def validator_inputs(validator):
    """(input, model or None) of the validator's table and of its checker's."""
    table = os.path.join(root, "tests", "e2e", "cases", validator + ".cases")
    for case in read_table(table) if os.path.exists(table) else []:
        files = table_files(case)
        roles = [files.get(a) for a in case.args]
        if 1 <= len(roles) <= 2 and None not in roles:
            yield roles[0], roles[1] if len(roles) == 2 else None
    checker = VALIDATORS[validator]
    for case in cases(checker):
        files = table_files(case)
        roles = [files.get(a) for a in case.args]
        if len(roles) == (2 if checker == "pathcheck" else 3) and roles[0] is not None:
            yield roles[0], roles[1] if checker != "pathcheck" else None


def grid_of_order(rows, columns, order):
    """The grid that placing the cells in `order` gives."""
    later = {}
    for at, (r, c) in enumerate(order):
        later[r, c] = at
    lines = [f"{rows} {columns}"]
    for r in range(1, rows + 1):
        row = []
        for c in range(1, columns + 1):
            after = sum(1 for n in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1))
                        if n in later and later[n] > later[r, c])
            row.append(str(1 + after))
        lines.append(" ".join(row))
    moves = [str(len(order))] + [f"{r} {c}" for r, c in order]
    return ("\r\n".join(lines) + "\r\n").encode(), ("\r\n".join(moves) + "\r\n").encode()


def generated_inputs(validator):
    """Files at and near the tables' limits, with model answers."""
    rng = random.Random(3)
    if validator == "pathvalid":
        for n in (1000, 40):
            places = rng.sample([(x, y) for x in range(-50, 50) for y in range(-50, 50)], n)
            yield (f"{n}\n" + "".join(f"{x} {y}\n" for x, y in places)).encode(), None
        yield b"5\r\n0 0\r\n1 0\r\n2 0\r\n3 0\r\n1 1\r\n", None
        yield b"3\n-32768 32767\n32767 -32768\n0 0\n", None
    elif validator == "examvalid":
        names = ["Algebra", "History", "A", "B", "C", "D", "E", "F", "G", "H"]
        for n in (10, 9, 4):
            lines = [str(n)]
            for i in range(n):
                days = sorted(rng.sample(range(1, 60), rng.randrange(0, 11)))
                lines += [names[i], str(rng.randrange(0, 6)), " ".join([str(len(days))] + [str(d) for d in days])]
            yield ("\r\n".join(lines) + "\r\n").encode(), b"EI SAA\r\n"
    else:
        for rows, columns in ((4, 4), (3, 5), (2, 8), (100, 100), (1, 100), (7, 9)):
            cells = [(r, c) for r in range(1, rows + 1) for c in range(1, columns + 1)]
            rng.shuffle(cells)
            grid, moves = grid_of_order(rows, columns, cells)
            yield grid, moves
            yield grid, b"EI SAA\r\n"


def validator_seeds(validator):
    seen = set()
    for jury_input, model in list(validator_inputs(validator)) + list(generated_inputs(validator)):
        if validator == "pathvalid":
            seeds = [jury_input]
        elif b"\0" in jury_input:
            seeds = [bytes([0]) + jury_input]
        else:
            # No model, "EI SAA", a line that says an answer exists, the model.
            seeds = [bytes([mode]) + jury_input for mode in (0, 1, 2)]
            if model is not None:
                seeds.append(bytes([3]) + jury_input + b"\0" + model)
        for seed in seeds:
            if seed not in seen:
                seen.add(seed)
                yield seed


def main():
    target, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    if target == "reader":
        seeds = reader_seeds()
    elif target in VALIDATORS:
        seeds = validator_seeds(target)
    else:
        program, variant = target.rsplit("_", 1)
        seeds = contestant_seeds(program) if variant == "contestant" else jury_seeds(program)
    count = 0
    for seed in seeds:
        name = hashlib.sha1(seed).hexdigest()[:16]
        with open(os.path.join(out, "seed-" + name), "wb") as f:
            f.write(seed)
        count += 1
    print(f"{target}: {count} seeds")


if __name__ == "__main__":
    main()
