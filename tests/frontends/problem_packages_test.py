#!/usr/bin/env python3
"""Builds the task packages of a build folder (target problem_packages) and
checks each by the rules of the grading systems that import it, restated
here as small models: which entries a system takes for the checker, how it
builds and runs it, how it reads the outcome. Every example run of
examples/runs.txt goes through each model and must get the verdict that
the kit's own checker gives on the same files.

  ICPC legacy and 2023-07 packages: Kattis problemtools and DOMjudge
  CMS: the Italian import format's task folder
  ejudge: the problem folder and its serve.cfg lines

The ICPC models are first shown forms they must refuse (a prebuilt run
alone, a validator without its source, no custom validation asked for):
a model that took them would hide the faults this test is for.

Usage: problem_packages_test.py --build-dir B --examples E --single-sources 0|1

--single-sources 1 says the build makes the checkers' single source files,
and with them the ICPC packages: then a missing package, or one without
the source, fails. With 0 there are no ICPC packages to check, and the
test ends as skipped (77) once the rest has passed.
"""

import argparse
import concurrent.futures
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import zipfile

from check_packages import cache_list

SKIPPED = 77
TIMEOUT = 300

# The ICPC validator's outcome by its exit code; any other code, or a
# crash, is a judging error.
ICPC_CODES = {42: "accepted", 43: "rejected"}
# The kit's own programs.
KIT_CODES = {0: "accepted", 1: "rejected"}
# ejudge: 0 OK, 1 or 5 wrong answer, 2 or 4 presentation error, anything
# else a failed check.
EJUDGE_CODES = {0: "accepted", 1: "rejected", 5: "rejected", 2: "presentation error", 4: "presentation error"}

# Source languages by extension, as problemtools knows them (the ones a
# validator here could be written in).
SOURCE_LANGUAGES = {".c": "c", ".cc": "c++", ".cpp": "c++", ".cxx": "c++", ".c++": "c++", ".py": "python3"}
PROBLEMTOOLS_CXX = ["g++", "-g", "-O2", "-std=gnu++23", "-static"]
PROBLEMTOOLS_CXX_LIBS = ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"]
PROBLEMTOOLS_C = ["gcc", "-g", "-O2", "-std=gnu11", "-static"]


class Refused(Exception):
    """A system would not take the package, or its checker gave no verdict."""


def unpack(zip_path, dest):
    # As unzip does: the modes of the zip's entries are kept.
    with zipfile.ZipFile(zip_path) as z:
        for info in z.infolist():
            path = z.extract(info, dest)
            mode = info.external_attr >> 16
            if mode and not info.is_dir():
                os.chmod(path, stat.S_IMODE(mode))
    return dest


def flat_yaml(path):
    """The `key: value` lines of a flat YAML file."""
    values = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split(" #", 1)[0].rstrip()
            if not line or line.lstrip().startswith("#") or ":" not in line:
                continue
            key, value = line.split(":", 1)
            values[key.strip()] = value.strip().strip('"')
    return values


def executable(path):
    return os.path.isfile(path) and os.access(path, os.X_OK)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run_program(command, cwd, stdin_path=None):
    with open(stdin_path or os.devnull, "rb") as stdin:
        return subprocess.run(command, cwd=cwd, stdin=stdin, capture_output=True, timeout=TIMEOUT)


# ---- the example runs and the kit's verdicts on them

class Example:
    def __init__(self, checker, input_path, model_path, answer_path, verdict):
        self.checker = checker
        self.input = read(input_path)
        self.model = read(model_path) if model_path else None
        self.answer_path = answer_path
        self.verdict = verdict
        self.label = os.path.basename(answer_path)


def example_runs(examples, bin_dir, checkers):
    runs = {c: [] for c in checkers}
    with open(os.path.join(examples, "runs.txt")) as f:
        for line in f:
            words = line.split()
            if not words or words[0].startswith("#") or words[0] not in runs:
                continue
            checker, files = words[0], [os.path.join(examples, w) for w in words[1:]]
            done = run_program([os.path.join(bin_dir, checker)] + files, examples)
            if done.returncode not in KIT_CODES:
                raise SystemExit(f"{checker} {words[1:]} ended with {done.returncode}: {done.stdout!r}")
            model = files[1] if len(files) == 3 else None
            runs[checker].append(Example(checker, files[0], model, files[-1], KIT_CODES[done.returncode]))
    return runs


def matching_case(cases, example, line_ends=None):
    """The case (input path, answer path) that holds the example's task; with
    line_ends=b"\n", the case's files hold the example's lines with LF."""
    def as_packed(data):
        return data if line_ends is None else data.replace(b"\r\n", line_ends)
    for input_path, answer_path in cases:
        if read(input_path) == as_packed(example.input) and (
                example.model is None or read(answer_path) == as_packed(example.model)):
            return input_path, answer_path
    raise Refused(f"no test case holds the task of the example {example.label}")


# ---- ICPC problem packages

def icpc_layout_of(package):
    """The layout that problem.yaml declares: legacy or 2023-07."""
    yaml = flat_yaml(os.path.join(package, "problem.yaml"))
    if "name" not in yaml:
        raise Refused("problem.yaml has no name")
    version = yaml.get("problem_format_version", "legacy")
    if version == "legacy":
        return "legacy", yaml
    if version == "2023-07-draft":
        return "2023-07", yaml
    raise Refused(f"problem.yaml has the format version {version}")


def icpc_validator_folder(package):
    layout, yaml = icpc_layout_of(package)
    if layout == "legacy":
        # Without validation: custom the default validator judges.
        if yaml.get("validation", "default").split()[0] != "custom":
            raise Refused("the legacy problem.yaml does not ask for a custom validator")
        return layout, os.path.join(package, "output_validators")
    return layout, os.path.join(package, "output_validator")


def icpc_cases(package):
    cases = []
    for group in ("sample", "secret"):
        folder = os.path.join(package, "data", group)
        names = sorted(n for n in os.listdir(folder) if n.endswith(".in")) if os.path.isdir(folder) else []
        if not names:
            raise Refused(f"no {group} test case")
        for name in names:
            answer = os.path.join(folder, name[:-3] + ".ans")
            if not os.path.isfile(answer):
                raise Refused(f"data/{group}/{name} has no answer file")
            cases.append((os.path.join(folder, name), answer))
    return cases


def problemtools_programs(package):
    """The entries that problemtools takes for output validators: in the
    legacy layout each entry of output_validators/, in the 2023-07 one each
    entry inside output_validator/. None found: the default validator
    judges, without a word."""
    layout, folder = icpc_validator_folder(package)
    programs = programs_in(folder)
    if not programs:
        raise Refused(f"problemtools finds no output validator in the {layout} package: "
                      "its default validator would judge")
    return programs


def programs_in(folder):
    """problemtools' rule for the entries of a validators' folder: an entry
    is a program if it is a folder with an executable build script, or
    source in a language it knows; a folder with nothing but a prebuilt run
    is not one."""
    programs = []
    entries = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    for entry in entries:
        path = os.path.join(folder, entry)
        if os.path.isdir(path):
            if executable(os.path.join(path, "build")):
                programs.append(("build", path))
                continue
            sources = [os.path.join(path, n) for n in sorted(os.listdir(path))
                       if os.path.splitext(n)[1] in SOURCE_LANGUAGES]
            if sources:
                programs.append(("source", sources))
        elif os.path.splitext(entry)[1] in SOURCE_LANGUAGES:
            programs.append(("source", [path]))
    return programs


def problemtools_input_validators(package):
    """The input validators problemtools runs on every test input: the
    entries of input_validators/ (and, in the legacy layout, of the
    deprecated input_format_validators/), under the same rule as the output
    validators'. The kit's packages must hold one."""
    layout, _ = icpc_layout_of(package)
    folders = ["input_validators"] + (["input_format_validators"] if layout == "legacy" else [])
    programs = [p for folder in folders for p in programs_in(os.path.join(package, folder))]
    if not programs:
        raise Refused(f"problemtools finds no input validator in the {layout} package")
    return programs


def problemtools_build(program, work):
    """The command that runs the built program."""
    kind, where = program
    if kind == "build":
        # Built in a copy of its folder; run must then be there, executable.
        copy = os.path.join(work, "program")
        shutil.copytree(where, copy, symlinks=True)
        done = run_program(["./build"], copy)
        if done.returncode != 0:
            raise Refused(f"problemtools: build of {where} failed: {done.stderr.decode(errors='replace')[-2000:]}")
        if not executable(os.path.join(copy, "run")):
            raise Refused(f"problemtools: build of {where} left no executable run")
        return [os.path.join(copy, "run")]
    languages = {SOURCE_LANGUAGES[os.path.splitext(s)[1]] for s in where}
    if len(languages) != 1:
        raise Refused(f"problemtools: sources of several languages {where}")
    (language,) = languages
    if language == "python3":
        return ["python3", where[0]]
    binary = os.path.join(work, "validator")
    if language == "c++":
        command = PROBLEMTOOLS_CXX + ["-o", binary] + where + PROBLEMTOOLS_CXX_LIBS
    else:
        command = PROBLEMTOOLS_C + ["-o", binary] + where + ["-lm"]
    done = run_program(command, work)
    if done.returncode != 0:
        raise Refused(f"problemtools: {' '.join(command)} failed: {done.stderr.decode(errors='replace')[-2000:]}")
    return [binary]


def problemtools_judge(command, case, answer_path, work):
    # The validator's working folder holds the submission's files only.
    cwd = tempfile.mkdtemp(dir=work)
    feedback = tempfile.mkdtemp(dir=work)
    done = run_program(command + [os.path.abspath(case[0]), os.path.abspath(case[1]), feedback + "/"], cwd,
                       answer_path)
    return ICPC_CODES.get(done.returncode, f"judging error (exit {done.returncode})")


def domjudge_build(package, work):
    """DOMjudge: every file under output_validators/ or output_validator/
    is one program, its files named by their base names, build and run
    made executable; build runs first when there is one, then run is the
    program."""
    icpc_validator_folder(package)
    folder = os.path.join(work, "executable")
    os.mkdir(folder)
    for top in ("output_validators", "output_validator"):
        for root, _, names in os.walk(os.path.join(package, top)):
            for name in names:
                target = os.path.join(folder, name)
                if os.path.exists(target):
                    raise Refused(f"DOMjudge: two files named {name} in the validator")
                shutil.copy2(os.path.join(root, name), target)
    if not os.listdir(folder):
        raise Refused("DOMjudge: the package has no output validator")
    for name in ("build", "run"):
        path = os.path.join(folder, name)
        if os.path.isfile(path):
            os.chmod(path, os.stat(path).st_mode | 0o111)
    if os.path.isfile(os.path.join(folder, "build")):
        done = run_program(["./build"], folder)
        if done.returncode != 0:
            raise Refused(f"DOMjudge: build failed: {done.stderr.decode(errors='replace')[-2000:]}")
    if not executable(os.path.join(folder, "run")):
        raise Refused("DOMjudge: the validator has no executable run")
    return os.path.join(folder, "run")


def domjudge_judge(run, case, answer_path, work):
    # Run in the test case's folder: run testdata.in testdata.out feedback/ < program.out
    folder = tempfile.mkdtemp(dir=work)
    shutil.copy(case[0], os.path.join(folder, "testdata.in"))
    shutil.copy(case[1], os.path.join(folder, "testdata.out"))
    shutil.copy(answer_path, os.path.join(folder, "program.out"))
    os.mkdir(os.path.join(folder, "feedback"))
    done = run_program([run, "testdata.in", "testdata.out", "feedback/"], folder,
                       os.path.join(folder, "program.out"))
    return ICPC_CODES.get(done.returncode, f"judging error (exit {done.returncode})")


def problemtools_submissions(package, cases, judge, work):
    """problemtools' rule for the submissions: each of submissions/accepted/
    is accepted on every test case, each of submissions/wrong_answer/
    rejected on one at least; there must be an accepted one. Compiled as
    problemtools compiles C++. [] or the faults."""
    faults = []
    kinds = {kind: sorted(os.listdir(os.path.join(package, "submissions", kind)))
             if os.path.isdir(os.path.join(package, "submissions", kind)) else [] for kind in ("accepted", "wrong_answer")}
    if not kinds["accepted"]:
        return ["no accepted submission: problemtools cannot check the tests"]
    for kind, entries in kinds.items():
        for entry in entries:
            place = tempfile.mkdtemp(dir=work)
            binary = os.path.join(place, "submission")
            command = PROBLEMTOOLS_CXX + ["-o", binary, os.path.join(package, "submissions", kind, entry)]
            if run_program(command, place).returncode != 0:
                faults.append(f"the submission {kind}/{entry} does not compile")
                continue
            verdicts = []
            for case in cases:
                output = os.path.join(place, "output")
                with open(case[0], "rb") as stdin, open(output, "wb") as stdout:
                    done = subprocess.run([binary], stdin=stdin, stdout=stdout, timeout=TIMEOUT)
                verdicts.append(judge(case, output) if done.returncode == 0 else "run-time error")
            if kind == "accepted" and any(v != "accepted" for v in verdicts):
                faults.append(f"the accepted submission {entry} is not accepted on every test: {verdicts}")
            if kind == "wrong_answer" and "rejected" not in verdicts:
                faults.append(f"the wrong-answer submission {entry} is rejected on no test")
    return faults


def icpc_statement_faults(package, layout, yaml):
    """problemtools' rules for the statement and the problem's identity."""
    faults = []
    if os.path.isdir(os.path.join(package, "input_format_validators")):
        faults.append("input_format_validators is a deprecated name: input_validators/")
    folder, ext = ("problem_statement", ".tex") if layout == "legacy" else ("statement", ".md")
    there = os.path.join(package, folder)
    statements = [n for n in os.listdir(there) if n.endswith(ext)] if os.path.isdir(there) else []
    if not statements:
        faults.append(f"no statement in {folder}/")
    if layout == "2023-07":
        if not yaml.get("uuid"):
            faults.append("Missing uuid from problem.yaml")
        with open(os.path.join(package, "problem.yaml")) as f:
            languages = [line.split(":")[0].strip() for line in f if line.startswith("  ") and ":" in line
                         and line.split(":")[0].strip() in ("en", "et")]
        for language in languages:
            if f"problem.{language}.md" not in statements:
                faults.append(f"the name in {language} has no statement problem.{language}.md")
    inputs = {}
    for group in ("sample", "secret"):
        folder = os.path.join(package, "data", group)
        for name in sorted(os.listdir(folder)):
            data = read(os.path.join(folder, name))
            if b"\r" in data:
                faults.append(f"Testcase file data/{group}/{name} contains Windows newlines")
            if name.endswith(".in"):
                if data in inputs:
                    faults.append(f"identical test inputs data/{group}/{name} and {inputs[data]}")
                inputs[data] = f"data/{group}/{name}"
    return faults


def check_icpc_package(package, examples, work):
    """Every way the package is judged, for each example: [] or the faults."""
    faults = []
    cases = icpc_cases(package)
    layout, yaml = icpc_layout_of(package)
    faults += icpc_statement_faults(package, layout, yaml)
    # The format's files have LF line ends, which its input validator requires.
    matched = [(e, matching_case(cases, e, b"\n")) for e in examples]
    for index, program in enumerate(problemtools_programs(package)):
        place = os.path.join(work, f"problemtools-{index}")
        os.makedirs(place)
        command = problemtools_build(program, place)
        for example, case in matched:
            got = problemtools_judge(command, case, example.answer_path, place)
            if got != example.verdict:
                faults.append(f"problemtools judges {example.label} {got}, the kit {example.verdict}")
        if index == 0:
            faults += problemtools_submissions(
                package, cases, lambda case, output: problemtools_judge(command, case, output, place), work)
    # Each input validator takes every test input on standard input and
    # must call it valid (42).
    for index, program in enumerate(problemtools_input_validators(package)):
        place = os.path.join(work, f"input-validator-{index}")
        os.makedirs(place)
        command = problemtools_build(program, place)
        for case in cases:
            done = run_program(command, place, case[0])
            if done.returncode != 42:
                faults.append(f"the input validator calls {os.path.basename(case[0])} invalid "
                              f"(exit {done.returncode})")
    place = os.path.join(work, "domjudge")
    os.makedirs(place)
    run = domjudge_build(package, place)
    for example, case in matched:
        got = domjudge_judge(run, case, example.answer_path, place)
        if got != example.verdict:
            faults.append(f"DOMjudge judges {example.label} {got}, the kit {example.verdict}")
    return faults


def icpc_faults(package, examples, work):
    try:
        return check_icpc_package(package, examples, work)
    except Refused as refusal:
        return [str(refusal)]


# Forms that the checks must refuse, each made from a real package.
def old_upload_form(package, checker, front_end):
    # output_validator/run, prebuilt, and nothing else.
    shutil.rmtree(os.path.join(package, "output_validator"))
    os.makedirs(os.path.join(package, "output_validator"))
    shutil.copy2(front_end, os.path.join(package, "output_validator", "run"))


def legacy_prebuilt_run(package, checker, front_end):
    folder = os.path.join(package, "output_validators", checker)
    shutil.rmtree(folder)
    os.makedirs(folder)
    shutil.copy2(front_end, os.path.join(folder, "run"))


def source_left_out(package, checker, front_end):
    for top in ("output_validators", "output_validator"):
        for root, _, names in os.walk(os.path.join(package, top)):
            for name in names:
                if name.endswith(".cpp"):
                    os.remove(os.path.join(root, name))


def no_custom_validation(package, checker, front_end):
    path = os.path.join(package, "problem.yaml")
    with open(path) as f:
        lines = [line for line in f if not line.startswith("validation:")]
    with open(path, "w") as f:
        f.writelines(lines)


def input_validator_left_out(package, checker, front_end):
    for top in ("input_format_validators", "input_validators"):
        shutil.rmtree(os.path.join(package, top), ignore_errors=True)


def input_validator_in_output_folder_name(package, checker, front_end):
    # The legacy folder's name in a 2023-07 package: problemtools looks for
    # input_validators/ there.
    os.rename(os.path.join(package, "input_validators"), os.path.join(package, "input_format_validators"))


REFUSED_FORMS = [  # (name, layout, change to a real package)
    ("a package without its input validator", "legacy", input_validator_left_out),
    ("a package without its input validator", "2023-07", input_validator_left_out),
    ("a 2023-07 package with the legacy input validators' folder", "2023-07",
     input_validator_in_output_folder_name),
    ("the prebuilt output_validator/run alone", "2023-07", old_upload_form),
    ("the prebuilt output_validators/CHECKER/run alone", "legacy", legacy_prebuilt_run),
    ("a validator without its source", "legacy", source_left_out),
    ("a validator without its source", "2023-07", source_left_out),
    ("a legacy problem.yaml without validation: custom", "legacy", no_custom_validation),
]


def icpc_zip(build, checker, layout):
    tail = "" if layout == "legacy" else "-2023-07"
    return os.path.join(build, "upload", "icpc", f"{checker}-problem-package{tail}.zip")


def check_icpc(build, checker, examples, faults, log):
    source = os.path.join(build, "upload", "icpc", f"{checker}.cpp")
    if not os.path.isfile(source):
        faults.append(f"the build made no {source}")
        return
    for layout in ("legacy", "2023-07"):
        zip_path = icpc_zip(build, checker, layout)
        if not os.path.isfile(zip_path):
            faults.append(f"no {zip_path}")
            continue
        with tempfile.TemporaryDirectory(prefix="icpc-") as work:
            package = unpack(zip_path, os.path.join(work, checker))
            inside = os.path.join("output_validators", checker) if layout == "legacy" else "output_validator"
            packed = os.path.join(package, inside, f"{checker}.cpp")
            if not os.path.isfile(packed) or read(packed) != read(source):
                faults.append(f"{zip_path}: {inside}/{checker}.cpp is not upload/icpc/{checker}.cpp")
            declared = icpc_layout_of(package)[0]
            if declared != layout:
                faults.append(f"{zip_path}: problem.yaml declares the {declared} layout")
            found = icpc_faults(package, examples, os.path.join(work, "judged"))
            log.append(f"icpc/{os.path.basename(zip_path)}: {len(examples)} examples, "
                       f"{'judged as the kit judges' if not found else 'FAULTS'}")
            faults += [f"{os.path.basename(zip_path)}: {f}" for f in found]


def check_refused_forms(build, checker, examples, faults, log):
    front_end = os.path.join(build, "bin", "icpc", checker)
    for name, layout, change in REFUSED_FORMS:
        with tempfile.TemporaryDirectory(prefix="refused-") as work:
            package = unpack(icpc_zip(build, checker, layout), os.path.join(work, checker))
            change(package, checker, front_end)
            found = icpc_faults(package, examples, os.path.join(work, "judged"))
            if found:
                log.append(f"refused, as it must be: {name} ({layout}): {found[0][:200]}")
            else:
                faults.append(f"{name} ({layout}) passes the checks: the models are too lax")


# ---- CMS: the Italian import format

CMS_REFUSED = {chr(c) for c in range(0x20)} | {chr(c) for c in range(0x7F, 0xC0)}


def cms_judge(checker, input_path, correct_path, answer_path, work):
    sandbox = tempfile.mkdtemp(dir=work)
    shutil.copy2(checker, os.path.join(sandbox, "checker"))
    for name, path in (("input", input_path), ("correct_output", correct_path), ("contestant_output", answer_path)):
        shutil.copy(path, os.path.join(sandbox, name))
    done = run_program(["./checker", "input", "correct_output", "contestant_output"], sandbox)
    lines = done.stdout.decode(errors="replace").splitlines()
    if done.returncode != 0 or not lines:
        return f"evaluation failed (exit {done.returncode})"
    try:
        message = done.stderr.decode("utf-8").split("\n", 1)[0]
    except UnicodeDecodeError:
        return "evaluation failed (the message is not UTF-8)"
    if CMS_REFUSED & set(message):
        return "evaluation failed (a character the message may not hold)"
    try:
        outcome = float(lines[0])
    except ValueError:
        return f"evaluation failed (outcome {lines[0]!r})"
    return {1.0: "accepted", 0.0: "rejected"}.get(outcome, f"outcome {outcome}")


def check_cms(build, checker, examples, faults, log):
    zip_path = os.path.join(build, "upload", "cms", f"{checker}-cms-task.zip")
    with tempfile.TemporaryDirectory(prefix="cms-") as work:
        try:
            unpack(zip_path, os.path.join(work, "task"))
            task = os.path.join(work, "task", checker)
            yaml = flat_yaml(os.path.join(task, "task.yaml"))
            if yaml.get("name") != checker:
                raise Refused(f"task.yaml names the task {yaml.get('name')}")
            # The Italian import stops without statement/; the plain
            # statement.pdf is of primary_language, Italian where none is said.
            statements = os.path.join(task, "statement")
            if not os.path.isdir(statements) or not any(n.endswith(".pdf") for n in os.listdir(statements)):
                raise Refused("Statement folder not found.")
            if os.path.isfile(os.path.join(statements, "statement.pdf")) and not yaml.get("primary_language"):
                raise Refused("statement.pdf without primary_language would be stored as Italian")
            count = int(yaml["n_input"])
            cases = [(os.path.join(task, "input", f"input{i}.txt"), os.path.join(task, "output", f"output{i}.txt"))
                     for i in range(count)]
            for pair in cases:
                if not all(os.path.isfile(p) for p in pair):
                    raise Refused(f"the case {pair} is not there")
            checker_path = next((p for p in (os.path.join(task, "check", "checker"),
                                             os.path.join(task, "cor", "correttore")) if executable(p)), None)
            if checker_path is None:
                raise Refused("no executable check/checker: the outputs would be compared as text")
            for example in examples:
                case = matching_case(cases, example)
                got = cms_judge(checker_path, case[0], case[1], example.answer_path, work)
                if got != example.verdict:
                    faults.append(f"{zip_path}: CMS judges {example.label} {got}, the kit {example.verdict}")
            log.append(f"cms/{os.path.basename(zip_path)}: {count} cases, {len(examples)} examples")
        except (Refused, KeyError, ValueError, OSError) as fault:
            faults.append(f"{zip_path}: {fault!r}")


# ---- ejudge: the problem folder and its serve.cfg lines

def serve_cfg_problem(path):
    values = {}
    section = None
    with open(path) as f:
        for line in f:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                section = line
                continue
            if section == "[problem]" and "=" in line:
                key, value = line.split("=", 1)
                values[key.strip()] = value.strip().strip('"')
    return values


def check_ejudge(build, checker, examples, faults, log):
    zip_path = os.path.join(build, "upload", "ejudge", f"{checker}-ejudge-problem.zip")
    with tempfile.TemporaryDirectory(prefix="ejudge-") as work:
        try:
            unpack(zip_path, os.path.join(work, "problems"))
            problem = os.path.join(work, "problems", checker)
            cfg = serve_cfg_problem(os.path.join(problem, "serve.cfg.problem"))
            if cfg.get("internal_name", cfg.get("short_name")) != checker:
                raise Refused(f"the problem's folder is not named by {cfg}")
            if "standard_checker" in cfg or "check_cmd" not in cfg:
                raise Refused("the kit's checker is not the problem's check_cmd")
            check = os.path.join(problem, cfg["check_cmd"])
            if not executable(check):
                raise Refused(f"{cfg['check_cmd']} is not an executable file of the problem's folder")
            # The checker takes input, output and correct answer: nothing more.
            for key in ("use_info", "use_tgz", "scoring_checker"):
                if cfg.get(key, "0") != "0":
                    raise Refused(f"{key} = {cfg[key]} would change the checker's arguments or outputs")
            use_corr = cfg.get("use_corr", "0") == "1"
            if checker != "pathcheck" and not use_corr:
                raise Refused("the checker needs the correct answers: use_corr = 1")
            cases = []
            number = 1
            while os.path.isfile(os.path.join(problem, "tests", cfg["test_pat"] % number)):
                answer = os.path.join(problem, "tests", cfg["corr_pat"] % number) if use_corr else None
                if use_corr and not os.path.isfile(answer):
                    raise Refused(f"test {number} has no correct answer")
                cases.append((os.path.join(problem, "tests", cfg["test_pat"] % number), answer))
                number += 1
            for example in examples:
                input_path, correct = matching_case(cases, example)
                sandbox = tempfile.mkdtemp(dir=work)
                shutil.copy(example.answer_path, os.path.join(sandbox, "output"))
                command = [check, input_path, "output"] + ([correct] if correct else [])
                done = run_program(command, sandbox)
                got = EJUDGE_CODES.get(done.returncode, f"check failed (exit {done.returncode})")
                if got != example.verdict:
                    faults.append(f"{zip_path}: ejudge judges {example.label} {got}, the kit {example.verdict}")
            log.append(f"ejudge/{os.path.basename(zip_path)}: {len(cases)} tests, {len(examples)} examples")
        except (Refused, KeyError, ValueError, OSError) as fault:
            faults.append(f"{zip_path}: {fault!r}")


def check_checker(build, checker, examples, systems, single_sources):
    faults, log = [], []
    if "cms" in systems:
        check_cms(build, checker, examples, faults, log)
    if "ejudge" in systems:
        check_ejudge(build, checker, examples, faults, log)
    if "icpc" in systems and single_sources:
        check_icpc(build, checker, examples, faults, log)
        if checker == "pathcheck" and not faults:
            check_refused_forms(build, checker, examples, faults, log)
    return faults, log


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--examples", required=True)
    parser.add_argument("--single-sources", type=int, choices=(0, 1), required=True)
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    systems = cache_list(build, "CHECKKIT_FRONT_END_SYSTEMS")
    checkers = cache_list(build, "CHECKKIT_FRONT_END_CHECKERS")
    subprocess.run(["cmake", "--build", build, "--target", "problem_packages"], check=True)
    runs = example_runs(os.path.abspath(args.examples), os.path.join(build, "bin"), checkers)

    # One process for each checker: a thread that writes a program while
    # another starts one would hand the open file to that child, and the
    # program could not then be run ("text file busy").
    with concurrent.futures.ProcessPoolExecutor(max_workers=len(checkers) or 1) as pool:
        results = list(pool.map(check_checker, [build] * len(checkers), checkers, [runs[c] for c in checkers],
                                [systems] * len(checkers), [args.single_sources] * len(checkers)))
    failures = []
    for faults, log in results:
        print("\n".join(log))
        for fault in faults:
            print("FAIL " + fault)
        failures += faults
    print(f"{len(failures)} failures")
    if failures:
        return 1
    if "icpc" in systems and not args.single_sources:
        print("SKIPPED the ICPC problem packages: this build has no target single_sources, "
              "so it makes no single source file and no ICPC package")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main())
