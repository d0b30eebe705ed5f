#!/usr/bin/env python3
"""The jury's command, make_problem.py, on small folders of tests: it writes
every form when every file keeps the rules, fills the missing model answers
with the solver, and reports the ends of each range that the tests reach, from the kit validator's
overview of each test (--testOverviewLogFileName; the testlib forms are not
among the programs it is given); on any fault it writes
nothing, names the file and the rule, and exits with 1.

  make_problem_test.py --build-dir BUILD
"""

import argparse
import os
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
COMMAND = os.path.join(HERE, "..", "..", "packaging", "make_problem.py")
FORMS = ["icpc/{t}-problem-package.zip", "icpc/{t}-problem-package-2023-07.zip", "cms/{t}-cms-task.zip",
         "ejudge/{t}-ejudge-problem.zip", "polygon/{t}-polygon.zip"]

# Faults: the task, the files of the tests folder, the generator lines, the
# samples, and what the message must name.
FAULTS = [
    ("pathcheck", {"a.in": b"3\n0 0\n0 0\n1 1\n"}, "", "",
     "a.in: Viga sisendfaili 3. real: punkt 2 on samas kohas kui punkt 1"),
    ("pathcheck", {"a.in": b"3\n0 0\n1 0\n0 1\n", "a.ans": b"1 2 2\n"}, "", "",
     "a.ans: Korduvalt läbitud punkt 2"),
    ("cellcheck", {"s.in": b"2 2\n3 2\n2 1\n", "s.ans": b"EI SAA\n"}, "", "",
     "s.ans: Viga näidisfaili 1. real: järjekord on olemas, aga näidisvastus on EI SAA"),
    ("examcheck", {"x.in": b"1\nAlgebra\n0\n0\n", "x.ans": b"Algebra\n2\n"}, "", "",
     "x.ans: Viga näidisfaili 1. real: oodati EI SAA"),
    ("cellcheck", {"b.ans": b"EI SAA\n", "c.in": b"1 1\n1\n"}, "", "", "b.ans: a model answer without its input"),
    ("cellcheck", {"c.in": b"1 1\n1\n"}, "", "d", "--samples: no test d"),
    ("cellcheck", {}, "big cellgen largest 1\n", "", "a line must be NAME: GENERATOR ARGUMENTS"),
    ("cellcheck", {}, "", "", "no test"),
]


def run_command(build, task, tests, generate, samples, out, programs=None):
    command = [sys.executable, COMMAND, task, "--tests", tests, "--programs", programs or os.path.join(build, "bin"),
               "--sources", os.path.join(build, "upload"), "--uuid", "0f0e0d0c-0b0a-4908-8706-050403020100",
               "--out", out, "--samples", samples]
    if generate:
        command += ["--generate", generate]
    return subprocess.run(command, capture_output=True, timeout=300)


def make_folder(root, files, generate):
    tests = os.path.join(root, "tests")
    os.makedirs(tests)
    for name, data in files.items():
        with open(os.path.join(tests, name), "wb") as f:
            f.write(data)
    lines = None
    if generate:
        lines = os.path.join(root, "tests.gen")
        with open(lines, "w") as f:
            f.write(generate)
    return tests, lines


def programs_without_testlib(build, root):
    """A folder of the build's programs, the testlib forms left out: the
    report must come from the kit's validators."""
    folder = os.path.join(root, "programs")
    os.mkdir(folder)
    bin_dir = os.path.join(build, "bin")
    for entry in os.listdir(bin_dir):
        if entry != "testlib":
            os.symlink(os.path.join(bin_dir, entry), os.path.join(folder, entry))
    return folder


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    build = os.path.abspath(parser.parse_args().build_dir)
    faults = []
    for task, files, generate, samples, named in FAULTS:
        with tempfile.TemporaryDirectory() as root:
            tests, lines = make_folder(root, files, generate)
            out = os.path.join(root, "out")
            done = run_command(build, task, tests, lines, samples, out)
            message = done.stderr.decode("utf-8", "replace")
            if done.returncode != 1 or named not in message or os.path.exists(out):
                faults.append(f"{task} {sorted(files)}: exit {done.returncode}, {message.strip()!r}, "
                              f"output {'written' if os.path.exists(out) else 'none'}; wanted {named!r}")

    # Every form, from a jury's test with its answer, one without, and a
    # generated one; the answers written are the solver's, and judged.
    with tempfile.TemporaryDirectory() as root:
        tests, lines = make_folder(root, {"given.in": b"2 2\n3 2\n2 1\n", "given.ans": b"4\n1 1\n1 2\n2 1\n2 2\n",
                                          "open.in": b"2 2\n2 2\n2 2\n"}, "big: cellgen largest 1\n")
        out = os.path.join(root, "out")
        done = run_command(build, "cellcheck", tests, lines, "given", out, programs_without_testlib(build, root))
        report = done.stdout.decode("utf-8", "replace")
        if done.returncode != 0:
            faults.append(f"a valid folder: exit {done.returncode}: {done.stderr!r}")
        else:
            for form in FORMS:
                if not os.path.isfile(os.path.join(out, form.format(t="cellcheck"))):
                    faults.append(f"a valid folder: {form} not written")
            for wanted in ("3 tests (1 samples), 2 model answers written", "ridade arv: max-value-hit (1: big)",
                           "lahtri väärtus: min-value-hit (2: big, given); max-value-hit (1: big)", "tests with no answer (EI SAA): 1"):
                if wanted not in report:
                    faults.append(f"the report lacks {wanted!r}: {report!r}")
            with zipfile.ZipFile(os.path.join(out, FORMS[1].format(t="cellcheck"))) as z:
                names = set(z.namelist())
                if z.read("data/secret/open.ans") != b"EI SAA\n" or "data/sample/given.in" not in names:
                    faults.append(f"the 2023-07 package holds {sorted(names)}")
    for fault in faults:
        print("FAIL", fault)
    print(f"make_problem: {len(FAULTS) + 1} cases, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
