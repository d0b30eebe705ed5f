#!/usr/bin/env python3
"""Turns a jury's folder of tests into every grading system's form of one
task, with the kit's own programs: its strict validator, its checker and
its reference solver.

  make_problem.py TASK --tests DIR --programs DIR --sources DIR --out DIR
                  [--generate FILE] [--statements DIR] [--submissions DIR]
                  [--name TITLE] [--licence L] [--rights-owner R] [--uuid U]
                  [--time-limit SECONDS] [--memory-limit MB] [--samples NAME,...]

TASK is pathcheck, examcheck or cellcheck. DIR of --tests holds NAME.in and,
where the jury has one, its model answer NAME.ans; --generate names a file
of lines "NAME: GENERATOR ARGUMENTS..." (a generator of --programs, such as
"big: pathgen largest 1"), each of which writes NAME.in. --programs is the
folder of the built programs (the validator, the checker, the solver, the
generators, and the front ends in SYSTEM/); --sources the folder of the
single-file sources (SYSTEM/PROGRAM.cpp). --statements is the task's folder
of rendered statements; --submissions a folder of accepted/ and
wrong_answer/ sources, added to the ICPC packages beside the solver.

In order, it
  1. runs the strict validator on every input, which writes each test's
     overview (--testOverviewLogFileName, testlib's format);
  2. writes each missing model answer with the reference solver;
  3. judges every model answer: the validator judges its first line
     exactly and a whole answer by the checker's judging (for the closed
     path task, whose checker reads no model answer, the checker must
     accept it as an answer);
  4. writes the forms: the ICPC packages in both layouts, the CMS task, the
     ejudge problem and the Polygon files, as zips in --out.
On any fault it writes nothing, names the file and the rule broken, and
exits with 1. Otherwise it prints a short report: the tests, which of them
reach each end of each quantity's range (the validator's own overview of
each test, summed), the tests with no answer, and each form written.

Python 3 with its standard library alone, so that it runs wherever the
jury's build does, Linux or Windows, and can be read in one sitting.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

TASKS = {  # validator, solver
    "pathcheck": ("pathvalid", "pathsolve"),
    "examcheck": ("examvalid", "examsolve"),
    "cellcheck": ("cellvalid", "cellsolve"),
}
IMPOSSIBLE = b"EI SAA"
# The zips hold files of a fixed time, so that the same input gives the
# same bytes.
ZIP_TIME = (1980, 1, 2, 0, 0, 0)
BUILD_SCRIPT = """#!/bin/sh
# Compiles the program from its one source file with the judge's own C++
# compiler into ./run, which the judge then runs. Linked statically where
# the C library allows it, so that no dynamic loader has to fit under the
# program's limits before it starts.
c++ -std=c++17 -O2 -static -o run {name}.cpp || c++ -std=c++17 -O2 -o run {name}.cpp
"""


class Fault(Exception):
    """A file breaks a rule: nothing is written."""


def program(folder, name):
    for candidate in (name, name + ".exe"):
        path = os.path.join(folder, candidate)
        if os.path.isfile(path):
            return path
    raise Fault(f"{os.path.join(folder, name)}: the program is not built")


def shown(data):
    """A program's lines in the console's code page, for the report."""
    return data.decode("cp850").replace("\r\n", "\n").strip()


def run(command, stdin=None):
    with open(stdin, "rb") if stdin else open(os.devnull, "rb") as source:
        return subprocess.run(command, stdin=source, capture_output=True, timeout=600)


# ---- the tests

def collect_tests(args, work):
    """Copies the jury's tests and writes the generated ones into `work`:
    the sorted list of names."""
    names = set()
    if args.tests:
        for entry in sorted(os.listdir(args.tests)):
            stem, ext = os.path.splitext(entry)
            if ext in (".in", ".ans"):
                shutil.copyfile(os.path.join(args.tests, entry), os.path.join(work, entry))
                if ext == ".in":
                    names.add(stem)
    if args.generate:
        with open(args.generate, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                name, _, command = line.partition(":")
                words = command.split()
                name = name.strip()
                if not name or not words or name in names:
                    raise Fault(f"{args.generate}:{number}: a line must be NAME: GENERATOR ARGUMENTS, "
                                f"each NAME once")
                done = run([program(args.programs, words[0])] + words[1:])
                if done.returncode != 0:
                    raise Fault(f"{args.generate}:{number}: {' '.join(words)} ended with {done.returncode}: "
                                f"{shown(done.stdout)}")
                with open(os.path.join(work, name + ".in"), "wb") as out:
                    out.write(done.stdout)
                names.add(name)
    for entry in os.listdir(work):
        stem, ext = os.path.splitext(entry)
        if ext == ".ans" and stem not in names:
            raise Fault(f"{stem}.ans: a model answer without its input {stem}.in")
    if not names:
        raise Fault("no test: the tests folder holds no NAME.in and no test is generated")
    return sorted(names)


def overview_file(work, name):
    return os.path.join(work, name + ".overview")


def validate(args, task, work, names):
    """Runs the validator on every input; for each valid one it writes the
    test's overview (testlib's option and format) into `work`."""
    validator = program(args.programs, TASKS[task][0])
    for name in names:
        done = run([validator, "--testOverviewLogFileName", overview_file(work, name),
                    os.path.join(work, name + ".in")])
        if done.returncode != 0:
            raise Fault(f"{name}.in: {shown(done.stdout)}")
        if not os.path.isfile(overview_file(work, name)):
            raise Fault(f"{name}.in: the validator {TASKS[task][0]} wrote no overview")


def complete_answers(args, task, work, names):
    """Writes each missing model answer with the solver; the names written."""
    solver = program(args.programs, TASKS[task][1])
    written = []
    for name in names:
        answer = os.path.join(work, name + ".ans")
        if os.path.exists(answer):
            continue
        done = run([solver], os.path.join(work, name + ".in"))
        if done.returncode != 0:
            raise Fault(f"{name}.in: the solver {TASKS[task][1]} ended with {done.returncode}")
        with open(answer, "wb") as out:
            out.write(done.stdout)
        written.append(name)
    return written


def judge_answers(args, task, work, names):
    for name in names:
        paths = [os.path.join(work, name + ext) for ext in (".in", ".ans")]
        if task == "pathcheck":
            done = run([program(args.programs, "pathcheck")] + paths)
        else:
            done = run([program(args.programs, TASKS[task][0])] + paths)
        if done.returncode != 0:
            raise Fault(f"{name}.ans: {shown(done.stdout)}")


def overview(task, work, names):
    """The validator's overview of each test, summed: for each quantity, in
    the order first read, the tests that reach the low and the high end of
    its range; and how many tests have no answer."""
    reach = {}
    impossible = 0
    for name in names:
        # Lines "NAME": [min-value-hit] [max-value-hit], UTF-8 with LF.
        with open(overview_file(work, name), encoding="utf-8") as f:
            for line in f:
                quantity, _, words = line.rstrip("\n").rpartition(":")
                hits = reach.setdefault(quantity.strip('"'), ([], []))
                for word, tests in (("min-value-hit", hits[0]), ("max-value-hit", hits[1])):
                    if word in words.split():
                        tests.append(name)
        with open(os.path.join(work, name + ".ans"), "rb") as f:
            first = f.read().split(b"\n", 1)[0].rstrip(b"\r")
        impossible += task != "pathcheck" and first == IMPOSSIBLE
    return reach, impossible


# ---- the forms

def zip_folder(folder, zip_path):
    with zipfile.ZipFile(zip_path, "w", zipfile.ZIP_DEFLATED) as z:
        for root, dirs, files in os.walk(folder):
            dirs.sort()
            for entry in sorted(files):
                path = os.path.join(root, entry)
                info = zipfile.ZipInfo(os.path.relpath(path, folder).replace(os.sep, "/"), ZIP_TIME)
                info.external_attr = (0o755 if os.access(path, os.X_OK) else 0o644) << 16
                info.compress_type = zipfile.ZIP_DEFLATED
                with open(path, "rb") as f:
                    z.writestr(info, f.read())


def put(path, data, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))
    os.chmod(path, mode)


def with_lf(data):
    return data.replace(b"\r\n", b"\n")


def source(args, system, name):
    path = os.path.join(args.sources, system, name + ".cpp")
    if not os.path.isfile(path):
        raise Fault(f"{path}: the single-file source is not made (target single_sources)")
    with open(path, "rb") as f:
        return f.read()


def put_program(folder, name, code):
    put(os.path.join(folder, name + ".cpp"), code)
    put(os.path.join(folder, "build"), BUILD_SCRIPT.format(name=name), 0o755)


def statement_names(args):
    """The statement's title in each language, from problem-names.yaml."""
    titles = {}
    path = os.path.join(args.statements, "problem-names.yaml") if args.statements else None
    if path and os.path.isfile(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                key, _, value = line.strip().partition(":")
                if value.strip() and key != "name":
                    titles[key.strip()] = value.strip().strip('"')
    return titles


def icpc(args, task, work, names, samples, layout, folder):
    validator, solver = TASKS[task][0], TASKS[task][1]
    titles = statement_names(args)
    if layout == "legacy":
        yaml = [f"name: {args.name}", f"uuid: {args.uuid}", f"license: {args.licence}",
                f"rights_owner: {args.rights_owner}", "validation: custom",
                "limits:", f"  memory: {args.memory_limit}"]
        checker_folder = os.path.join(folder, "output_validators", task)
        validators = os.path.join(folder, "input_validators", validator)
        statement_from, statement_to, statement_ext = "problem_statement", "problem_statement", ".tex"
    else:
        name_lines = [f"  {lang}: {title}" for lang, title in sorted(titles.items())] or [f"  en: {args.name}"]
        yaml = ["problem_format_version: 2023-07-draft", "type: pass-fail", "name:"] + name_lines + [
            f"uuid: {args.uuid}", f"license: {args.licence}", f"rights_owner: {args.rights_owner}",
            "limits:", f"  time_limit: {args.time_limit}", f"  memory: {args.memory_limit}"]
        checker_folder = os.path.join(folder, "output_validator")
        validators = os.path.join(folder, "input_validators", validator)
        statement_from, statement_to, statement_ext = "statement", "statement", ".md"
    put(os.path.join(folder, "problem.yaml"), "\n".join(yaml) + "\n")
    for name in names:
        group = "sample" if name in samples else "secret"
        for ext in (".in", ".ans"):
            with open(os.path.join(work, name + ext), "rb") as f:
                put(os.path.join(folder, "data", group, name + ext), with_lf(f.read()))
    put_program(checker_folder, task, source(args, "icpc", task))
    put_program(validators, validator, source(args, "icpc", validator))
    put(os.path.join(folder, "submissions", "accepted", solver + ".cpp"), source(args, "kit", solver))
    if args.submissions:
        for verdict in ("accepted", "wrong_answer"):
            there = os.path.join(args.submissions, verdict)
            for entry in sorted(os.listdir(there)) if os.path.isdir(there) else []:
                with open(os.path.join(there, entry), "rb") as f:
                    put(os.path.join(folder, "submissions", verdict, entry), f.read())
    if args.statements:
        there = os.path.join(args.statements, statement_from)
        for entry in sorted(os.listdir(there)):
            if entry.endswith(statement_ext):
                with open(os.path.join(there, entry), "rb") as f:
                    put(os.path.join(folder, statement_to, entry), f.read())


def cms(args, task, work, names, samples, folder):
    titles = statement_names(args)
    root = os.path.join(folder, task)
    public = ",".join(str(i) for i, name in enumerate(names) if name in samples) or "all"
    lines = [f"name: {task}", f"title: {args.name}", f"time_limit: {args.time_limit}",
             f"memory_limit: {args.memory_limit}", f"n_input: {len(names)}", f"public_testcases: {public}",
             "# Standard input and output.", 'infile: ""', 'outfile: ""']
    if args.statements:
        languages = sorted(titles) or ["en"]
        primary = "et" if "et" in languages else languages[0]
        lines.append(f"primary_language: {primary}")
        there = os.path.join(args.statements, "cms")
        for entry in sorted(os.listdir(there)):
            if entry.endswith(".pdf"):
                language = entry.split(".")[-2]
                with open(os.path.join(there, entry), "rb") as f:
                    data = f.read()
                put(os.path.join(root, "statement", language + ".pdf"), data)
                if language == primary:
                    put(os.path.join(root, "statement", "statement.pdf"), data)
    put(os.path.join(root, "task.yaml"), "\n".join(lines) + "\n")
    for i, name in enumerate(names):
        for ext, kind in ((".in", "input"), (".ans", "output")):
            with open(os.path.join(work, name + ext), "rb") as f:
                put(os.path.join(root, kind, f"{kind}{i}.txt"), f.read())
    with open(program(os.path.join(args.programs, "cms"), task), "rb") as f:
        put(os.path.join(root, "check", "checker"), f.read(), 0o755)


def ejudge(args, task, work, names, folder):
    root = os.path.join(folder, task)
    for i, name in enumerate(names, 1):
        for ext, out_ext in ((".in", ".dat"), (".ans", ".ans")):
            with open(os.path.join(work, name + ext), "rb") as f:
                put(os.path.join(root, "tests", f"{i:03d}{out_ext}"), f.read())
    with open(program(os.path.join(args.programs, "ejudge"), task), "rb") as f:
        put(os.path.join(root, "check"), f.read(), 0o755)
    put(os.path.join(root, "serve.cfg.problem"), "\n".join([
        "# The lines of this problem's section of serve.cfg that its checker needs.",
        "# With advanced_layout = 1 in the global section the problem's folder is",
        f"# problems/{task}/, its tests in tests/ there.",
        "[problem]", f'short_name = "{task}"', f'internal_name = "{task}"', f'long_name = "{args.name}"',
        'test_pat = "%03d.dat"', "use_corr = 1", 'corr_pat = "%03d.ans"',
        "# The kit's checker: no standard_checker is set.", 'check_cmd = "check"',
        "# Three arguments only, and the verdict by the exit code.", "use_info = 0", "use_tgz = 0",
        "scoring_checker = 0"]) + "\n")


def polygon(args, task, work, names, folder):
    validator = TASKS[task][0]
    put(os.path.join(folder, "check.cpp"), source(args, "testlib", task))
    put(os.path.join(folder, "validator.cpp"), source(args, "testlib", validator))
    put(os.path.join(folder, "solution.cpp"), source(args, "kit", TASKS[task][1]))
    for i, name in enumerate(names, 1):
        for ext, tail in ((".in", ""), (".ans", ".a")):
            with open(os.path.join(work, name + ext), "rb") as f:
                put(os.path.join(folder, "tests", f"{i:02d}{tail}"), with_lf(f.read()))


# ---- the command

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("task", choices=sorted(TASKS))
    parser.add_argument("--tests")
    parser.add_argument("--generate")
    parser.add_argument("--programs", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--statements")
    parser.add_argument("--submissions")
    parser.add_argument("--name")
    parser.add_argument("--licence", default="unknown")
    parser.add_argument("--rights-owner", default="unknown")
    parser.add_argument("--uuid", required=True)
    parser.add_argument("--time-limit", default="1.0")
    parser.add_argument("--memory-limit", default="256")
    parser.add_argument("--samples", default="")
    args = parser.parse_args()
    task = args.task
    args.name = args.name or task
    samples = {name for name in args.samples.split(",") if name}
    try:
        with tempfile.TemporaryDirectory() as temporary:
            work = os.path.join(temporary, "tests")
            os.mkdir(work)
            names = collect_tests(args, work)
            unknown = sorted(samples - set(names))
            if unknown:
                raise Fault(f"--samples: no test {', '.join(unknown)}")
            validate(args, task, work, names)
            written = complete_answers(args, task, work, names)
            judge_answers(args, task, work, names)
            reach, impossible = overview(task, work, names)

            forms = os.path.join(temporary, "forms")
            made = []
            for layout, tail in (("legacy", "problem-package"), ("2023-07", "problem-package-2023-07")):
                folder = os.path.join(forms, f"icpc-{layout}")
                icpc(args, task, work, names, samples, layout, folder)
                made.append((folder, f"icpc/{task}-{tail}.zip"))
            folder = os.path.join(forms, "cms")
            cms(args, task, work, names, samples, folder)
            made.append((folder, f"cms/{task}-cms-task.zip"))
            folder = os.path.join(forms, "ejudge")
            ejudge(args, task, work, names, folder)
            made.append((folder, f"ejudge/{task}-ejudge-problem.zip"))
            folder = os.path.join(forms, "polygon")
            polygon(args, task, work, names, folder)
            made.append((folder, f"polygon/{task}-polygon.zip"))
            zips = os.path.join(temporary, "zips")
            for folder, target in made:
                os.makedirs(os.path.dirname(os.path.join(zips, target)), exist_ok=True)
                zip_folder(folder, os.path.join(zips, target))
            # Written only now, when every step has passed.
            for _, target in made:
                os.makedirs(os.path.dirname(os.path.join(args.out, target)), exist_ok=True)
                shutil.copyfile(os.path.join(zips, target), os.path.join(args.out, target))
    except Fault as fault:
        print(f"make_problem: {fault}", file=sys.stderr)
        return 1
    print(f"{task}: {len(names)} tests ({len(samples)} samples), {len(written)} model answers written by "
          f"the solver")
    for quantity, (least, most) in reach.items():
        marks = [f"{word} ({len(tests)}: {', '.join(tests[:3])}{', ...' if len(tests) > 3 else ''})"
                 for word, tests in (("min-value-hit", least), ("max-value-hit", most)) if tests]
        print(f"  {quantity}: {'; '.join(marks) if marks else 'no end of its range reached'}")
    if task != "pathcheck":
        print(f"  tests with no answer (EI SAA): {impossible}")
    for _, target in made:
        print(f"  wrote {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
