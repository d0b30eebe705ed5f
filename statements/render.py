#!/usr/bin/env python3
"""Renders the task statements into the grading systems' forms.

Each statement is one file, statements/TASK/problem.LANG.md, in a small fixed
subset of Markdown that this script holds it to:

  - the first line is "# " and the title; nothing else is a level-1 heading;
  - "## Heading" starts a section;
  - paragraphs are runs of lines, separated by empty lines;
  - "- " starts a list item; its further lines are indented by two spaces;
  - a fence of three backquotes opens and closes a block shown as it is;
  - "@sample INPUT ANSWER" on a line of its own shows an example: the two
    files, named from the repository's root (examples/...), are read when
    rendering, so the statement shows exactly the bundled files (CR LF
    line ends shown as plain lines);
  - in running text: `code`, *emphasis*, **strong** and $math$ (TeX math,
    kept as it is in Markdown).

Anything else (tables, numbered lists, deeper headings, HTML) is refused, so
that every form shows what the source says.

For each task and language it writes, below the output folder:

  TASK/problem_statement/problem.LANG.tex  LaTeX, ICPC legacy layout
  TASK/statement/problem.LANG.md           Markdown, ICPC 2023-07 layout
  TASK/problem-names.yaml                  the titles, as problem.yaml's name map
  TASK/cms/statement.LANG.pdf              the PDF, made by pdflatex from the .tex

    render.py --root REPO --out DIR [--no-pdf] [TASK/problem.LANG.md ...]

With no statement named, it renders every one under REPO/statements.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

# The words of an example's two halves, in each statement language.
SAMPLE_LABELS = {
    "et": ("Sisend", "Väljund"),
    "en": ("Input", "Output"),
}


class StatementError(Exception):
    pass


def parse(text, where):
    """Splits a statement into its title and a list of blocks:
    ("heading", text), ("para", text), ("list", [item text]),
    ("code", [lines]), ("sample", input path, answer path)."""
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if not lines or not lines[0].startswith("# "):
        raise StatementError(f"{where}:1: the first line must be '# ' and the title")
    title = lines[0][2:].strip()
    blocks = []
    i = 1
    while i < len(lines):
        line = lines[i]
        number = i + 1
        if "\r" in line or "\t" in line:
            raise StatementError(f"{where}:{number}: CR or TAB in the source")
        if line.strip() == "":
            i += 1
        elif line.startswith("```"):
            if line != "```":
                raise StatementError(f"{where}:{number}: a fence takes no language")
            body = []
            i += 1
            while i < len(lines) and lines[i] != "```":
                body.append(lines[i])
                i += 1
            if i == len(lines):
                raise StatementError(f"{where}:{number}: the block is not closed")
            blocks.append(("code", body))
            i += 1
        elif line.startswith("## "):
            blocks.append(("heading", line[3:].strip()))
            i += 1
        elif line.startswith("#"):
            raise StatementError(f"{where}:{number}: only '## ' headings follow the title")
        elif line.startswith("@sample"):
            parts = line.split()
            if len(parts) != 3:
                raise StatementError(f"{where}:{number}: '@sample INPUT ANSWER'")
            blocks.append(("sample", parts[1], parts[2]))
            i += 1
        elif line.startswith("- "):
            items = []
            while i < len(lines) and lines[i].startswith("- "):
                item = [lines[i][2:]]
                i += 1
                while i < len(lines) and lines[i].startswith("  ") and lines[i].strip():
                    item.append(lines[i].strip())
                    i += 1
                items.append(" ".join(item))
            blocks.append(("list", items))
        elif re.match(r"(\d+[.)]|[*+|<>]) ", line) or line.startswith(("|", "<", " ")):
            raise StatementError(f"{where}:{number}: not in the statements' subset: {line!r}")
        else:
            para = []
            while i < len(lines) and lines[i].strip() and not lines[i].startswith(("#", "- ", "```", "@sample")):
                para.append(lines[i].strip())
                i += 1
            blocks.append(("para", " ".join(para)))
    return title, blocks


# Inline pieces: code, math, strong, emphasis; the rest is text.
INLINE = re.compile(r"`([^`]+)`|\$([^$]+)\$|\*\*([^*]+)\*\*|\*([^*]+)\*")

LATEX_SPECIAL = {
    "\\": r"\textbackslash{}", "{": r"\{", "}": r"\}", "#": r"\#", "$": r"\$",
    "%": r"\%", "&": r"\&", "_": r"\_", "^": r"\^{}", "~": r"\~{}",
    "<": r"\textless{}", ">": r"\textgreater{}", '"': r"\textquotedbl{}",
}


def latex_text(text):
    return "".join(LATEX_SPECIAL.get(c, c) for c in text)


def latex_code(text):
    # Typewriter text; a blank stays one blank, and no ligature forms. A short
    # piece (EI SAA) is never broken across lines; a long one breaks at blanks.
    blank = "~" if len(text) <= 12 else r"\ "
    return r"\texttt{" + latex_text(text).replace(" ", blank).replace("-", "-{}") + "}"


def latex_inline(text, where):
    out = []
    position = 0
    for match in INLINE.finditer(text):
        plain = text[position:match.start()]
        if any(c in plain for c in "`$*"):
            raise StatementError(f"{where}: an unpaired ` $ or * in {text!r}")
        out.append(latex_text(plain))
        code, math, strong, emphasis = match.groups()
        if code is not None:
            out.append(latex_code(code))
        elif math is not None:
            out.append("$" + math + "$")
        elif strong is not None:
            out.append(r"\textbf{" + latex_text(strong) + "}")
        else:
            out.append(r"\emph{" + latex_text(emphasis) + "}")
        position = match.end()
    rest = text[position:]
    if any(c in rest for c in "`$*"):
        raise StatementError(f"{where}: an unpaired ` $ or * in {text!r}")
    out.append(latex_text(rest))
    return "".join(out)


def sample_lines(root, path, where):
    file = root / path
    try:
        data = file.read_bytes().decode("utf-8")
    except (OSError, UnicodeDecodeError) as error:
        raise StatementError(f"{where}: example {path}: {error}")
    lines = data.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def verbatim(lines):
    for line in lines:
        if r"\end{verbatim}" in line:
            raise StatementError("a shown line holds \\end{verbatim}")
    return "\\begin{verbatim}\n" + "\n".join(lines) + "\n\\end{verbatim}\n"


def to_latex(title, blocks, language, root, where):
    labels = SAMPLE_LABELS[language]
    out = ["\\problemname{" + latex_text(title) + "}\n"]
    for block in blocks:
        kind = block[0]
        if kind == "heading":
            out.append("\\section*{" + latex_inline(block[1], where) + "}\n")
        elif kind == "para":
            out.append(latex_inline(block[1], where) + "\n")
        elif kind == "list":
            items = "".join("  \\item " + latex_inline(item, where) + "\n" for item in block[1])
            out.append("\\begin{itemize}\n" + items + "\\end{itemize}\n")
        elif kind == "code":
            out.append(verbatim(block[1]))
        else:
            for label, path in zip(labels, block[1:]):
                out.append("\\noindent\\textbf{" + latex_text(label) + "}\n" + verbatim(sample_lines(root, path, where)))
    return "\n".join(out)


def to_markdown(blocks, language, root):
    """The 2023-07 form: the body, without the title, which the package's
    problem.yaml holds; the examples written out as blocks."""
    labels = SAMPLE_LABELS[language]
    out = []
    for block in blocks:
        kind = block[0]
        if kind == "heading":
            out.append("## " + block[1])
        elif kind == "para":
            out.append(block[1])
        elif kind == "list":
            out.append("\n".join("- " + item for item in block[1]))
        elif kind == "code":
            out.append("```\n" + "\n".join(block[1]) + "\n```")
        else:
            for label, path in zip(labels, block[1:]):
                shown = sample_lines(root, path, "")
                out.append("**" + label + "**\n\n```\n" + "\n".join(shown) + "\n```")
    return "\n\n".join(out) + "\n"


PDF_PREAMBLE = r"""\documentclass[a4paper,11pt]{article}
\usepackage[T1]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage{lmodern}
\usepackage[margin=25mm]{geometry}
\newcommand{\problemname}[1]{\begin{center}\LARGE\bfseries #1\end{center}\bigskip}
\setlength{\parindent}{0pt}
\setlength{\parskip}{0.6em}
"""


def to_pdf(tex_file, pdf_file, language):
    pdflatex = shutil.which("pdflatex")
    if pdflatex is None:
        raise StatementError("pdflatex was not found (Debian: texlive-latex-base, lmodern)")
    with tempfile.TemporaryDirectory() as work:
        main = Path(work) / "statement.tex"
        # English hyphenation patterns would break Estonian words wrongly:
        # an Estonian statement is set without hyphenation.
        words = "\\hyphenpenalty=10000\\exhyphenpenalty=10000\\sloppy\n" if language != "en" else ""
        main.write_text(PDF_PREAMBLE + "\\begin{document}\n" + words +
                        "\\input{" + tex_file.resolve().as_posix() + "}\n\\end{document}\n", encoding="utf-8")
        run = subprocess.run([pdflatex, "-interaction=nonstopmode", "-halt-on-error", "-no-shell-escape",
                              "statement.tex"], cwd=work, capture_output=True, text=True, errors="replace")
        if run.returncode != 0 or not (Path(work) / "statement.pdf").exists():
            raise StatementError(f"pdflatex failed on {tex_file}:\n{run.stdout[-3000:]}")
        pdf_file.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(Path(work) / "statement.pdf", pdf_file)


def render(root, source, out, pdf):
    match = re.fullmatch(r"problem\.([a-z]{2})\.md", source.name)
    if not match or match.group(1) not in SAMPLE_LABELS:
        raise StatementError(f"{source}: the name must be problem.LANG.md, LANG one of {sorted(SAMPLE_LABELS)}")
    language = match.group(1)
    task = source.parent.name
    where = str(source)
    title, blocks = parse(source.read_text(encoding="utf-8"), where)
    task_out = out / task
    tex = task_out / "problem_statement" / f"problem.{language}.tex"
    tex.parent.mkdir(parents=True, exist_ok=True)
    tex.write_text(to_latex(title, blocks, language, root, where), encoding="utf-8")
    md = task_out / "statement" / f"problem.{language}.md"
    md.parent.mkdir(parents=True, exist_ok=True)
    md.write_text(to_markdown(blocks, language, root), encoding="utf-8")
    if pdf:
        to_pdf(tex, task_out / "cms" / f"statement.{language}.pdf", language)
    return task, language, title


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", type=Path, required=True, help="the repository's root (examples/ is read from it)")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--sources", type=Path, help="the statements' folder (default ROOT/statements)")
    parser.add_argument("--no-pdf", action="store_true")
    parser.add_argument("statements", nargs="*", type=Path)
    args = parser.parse_args()
    sources = args.statements or sorted((args.sources or args.root / "statements").glob("*/problem.*.md"))
    if not sources:
        print("no statement found", file=sys.stderr)
        return 1
    titles = {}
    try:
        for source in sources:
            task, language, title = render(args.root, source, args.out, not args.no_pdf)
            titles.setdefault(task, {})[language] = title
    except StatementError as error:
        print(f"render.py: {error}", file=sys.stderr)
        return 1
    for task, names in titles.items():
        yaml = "name:\n" + "".join(f"  {language}: \"{names[language]}\"\n" for language in sorted(names))
        (args.out / task / "problem-names.yaml").write_text(yaml, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
