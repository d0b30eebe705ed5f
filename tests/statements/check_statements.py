#!/usr/bin/env python3
"""Renders every task statement and checks what came out.

    check_statements.py --root REPO --out DIR [--sources DIR]

Each task (pathcheck, examcheck, cellcheck) needs a statement in every
language; each of its forms (the ICPC legacy LaTeX, the ICPC 2023-07
Markdown with the titles of problem-names.yaml, and the CMS PDF read back
with pdftotext) must hold the statement's title, every limit of the task's
input as its checker reads it (the bounds of each Quantity in TASK/TASK.h,
so that a statement whose limit drifts from the checker's fails), and the
first line of each example's input and answer. The PDF's text must also
hold every Estonian letter of the source, as letters, not accents put over
them. Missing tools fail the check: the build leaves it out only when
statements are turned off.
"""
import argparse
import re
import shutil
import subprocess
import sys
from pathlib import Path

TASKS = ("pathcheck", "examcheck", "cellcheck")
LANGUAGES = ("et", "en")
ESTONIAN_LETTERS = "õäöüšžÕÄÖÜŠŽ"
NAMED_BOUNDS = {"INT16_MIN": -32768, "INT16_MAX": 32767}
QUANTITY = re.compile(r'Quantity\s+(\w+)\s*=\s*\{\s*"[^"]*"\s*,\s*([-\w]+)\s*,\s*([-\w]+)\s*\}')


def bound(text):
    return NAMED_BOUNDS[text] if text in NAMED_BOUNDS else int(text)


def task_limits(root, task):
    """The (name, low, high) of each read of the task's input file."""
    header = (root / task / f"{task}.h").read_text(encoding="utf-8", errors="replace")
    limits = [(name, bound(low), bound(high)) for name, low, high in QUANTITY.findall(header)]
    if not limits:
        raise SystemExit(f"no limit found in {task}/{task}.h")
    return limits


def holds_number(text, number):
    # A minus sign is "-" in the sources and U+2212 in a typeset PDF.
    if number < 0:
        pattern = r"(?<!\d)[-\u2212]" + str(-number) + r"(?!\d)"
    else:
        pattern = r"(?<![\d\-\u2212])" + str(number) + r"(?!\d)"
    return re.search(pattern, text) is not None


def normalized(text):
    return re.sub(r"[ \t]+", " ", text.replace("\r\n", "\n"))


def first_line(path):
    return normalized(path.read_bytes().decode("utf-8").replace("\r\n", "\n").split("\n")[0]).strip()


def holds_line(text, line):
    return any(line == shown.strip() for shown in normalized(text).split("\n"))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--sources", type=Path)
    args = parser.parse_args()
    root = args.root.resolve()
    sources = (args.sources or root / "statements").resolve()
    faults = []
    for tool in ("pdflatex", "pdftotext"):
        if shutil.which(tool) is None:
            faults.append(f"{tool} is missing (bash scripts/install-deps.sh installs it)")
    if faults:
        print("\n".join(faults))
        return 1

    if args.out.exists():
        shutil.rmtree(args.out)
    render = subprocess.run([sys.executable, str(root / "statements" / "render.py"), "--root", str(root),
                             "--out", str(args.out), "--sources", str(sources)])
    if render.returncode != 0:
        print("rendering failed")
        return 1

    checked = 0
    for task in TASKS:
        limits = task_limits(root, task)
        names = (args.out / task / "problem-names.yaml").read_text(encoding="utf-8")
        for language in LANGUAGES:
            source = sources / task / f"problem.{language}.md"
            if not source.exists():
                faults.append(f"{task}: no statement in {language}")
                continue
            text = source.read_text(encoding="utf-8")
            title = text.split("\n")[0][2:].strip()
            samples = re.findall(r"^@sample (\S+) (\S+)$", text, re.M)
            if not samples:
                faults.append(f"{source}: no example")
            pdf = args.out / task / "cms" / f"statement.{language}.pdf"
            pdf_text = subprocess.run(["pdftotext", "-enc", "UTF-8", str(pdf), "-"], capture_output=True,
                                      check=True).stdout.decode("utf-8")
            forms = {
                "LaTeX": (args.out / task / "problem_statement" / f"problem.{language}.tex").read_text(encoding="utf-8"),
                "Markdown": (args.out / task / "statement" / f"problem.{language}.md").read_text(encoding="utf-8"),
                "PDF": pdf_text,
            }
            for form, shown in forms.items():
                where = f"{task} {language} {form}"
                if form == "Markdown":
                    if f'  {language}: "{title}"' not in names:
                        faults.append(f"{where}: the title {title!r} is not in problem-names.yaml")
                elif title not in shown:
                    faults.append(f"{where}: the title {title!r} is missing")
                for name, low, high in limits:
                    for number in (low, high):
                        if not holds_number(shown, number):
                            faults.append(f"{where}: the limit {number} ({name}) is missing")
                for pair in samples:
                    for path in pair:
                        line = first_line(root / path)
                        if not holds_line(shown, line):
                            faults.append(f"{where}: the line {line!r} of {path} is not shown")
            for letter in sorted(set(text) & set(ESTONIAN_LETTERS)):
                if letter not in pdf_text:
                    faults.append(f"{task} {language} PDF: the letter {letter} does not come out as text")
            checked += 1
    for fault in faults:
        print(fault)
    print(f"{checked} statements rendered and checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
