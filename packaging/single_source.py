#!/usr/bin/env python3
"""Joins the translation units of one program into a single C++ source file
that compiles on its own, with nothing beside it.

The sources come from the kit's list (single_sources/sources.list of the
build, written from the declarations of cmake/kit_sources.cmake): the
program's own files, then those of every kit library it links, each once.
The files are joined as they are; nothing is renamed, for the names of a
file's own are unique across the kit (tests/single_source/unique_names.py
refuses a clash). The joining itself:
- the kit's headers are inlined where they are first included, each behind
  an include guard of its own (they hold `#pragma once`, which means
  nothing inside one file); system headers stay as they are;
- a file of one system comes behind `#ifdef _WIN32` or `#ifndef _WIN32`,
  and last, so that the macros of the system's headers (windows.h's near,
  far, min and max) reach no other file;
- macros defined in a source file are undefined at its end.

Usage: single_source.py --list SOURCES.LIST --target TARGET --program SYSTEM/NAME
                        --platforms posix,windows --output FILE.cpp [--depfile FILE.d]
"""

import argparse
import os
import re
import sys

PLATFORM_GUARDS = {"posix": "#ifndef _WIN32", "windows": "#ifdef _WIN32"}
SOURCE_EXTENSIONS = (".cpp", ".cc", ".cxx")

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
DEFINE = re.compile(r"\s*#\s*define\s+([A-Za-z_]\w*)")
CONDITION_OPEN = re.compile(r"\s*#\s*if")
CONDITION_CLOSE = re.compile(r"\s*#\s*endif")
PRAGMA_ONCE = re.compile(r"\s*#\s*pragma\s+once\b")


class Failure(Exception):
    pass


class Unit:
    """A library or program of the list."""

    def __init__(self, kind, platform):
        self.kind = kind
        self.platform = platform
        self.includes = []
        self.sources = []
        self.links = []


def read_list(path):
    """Every unit of the list by name."""
    units = {}
    unit = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = line.split(None, 1)
            if not words:
                continue
            key, value = words[0], words[1].strip() if len(words) > 1 else ""
            if key in ("library", "program"):
                name, platform = value.split()
                unit = units[name] = Unit(key, platform)
            elif unit is not None and key == "include":
                unit.includes.append(os.path.normpath(value))
            elif unit is not None and key == "source":
                unit.sources.append(os.path.normpath(value))
            elif unit is not None and key == "links":
                unit.links.append(value)
            else:
                raise Failure(f"{path}:{number}: unknown line {line.rstrip()!r}")
    return units


def program_files(units, target, platforms):
    """The program's source files, (path, platform), each once, in link
    order: the program's own first, and each library after every one that
    links it, a library of one system with that system's tag; and the
    include folders of them all."""
    finished = []

    def visit(name, path):
        if name not in units:
            raise Failure(f"{path[-1]} links {name}, which is not a library of the kit's list")
        if name in path:
            raise Failure(f"{name} links itself through {' '.join(path)}")
        if name in finished:
            return
        for link in reversed(units[name].links):
            visit(link, path + [name])
        finished.append(name)

    visit(target, [])
    files, folders = [], []
    for name in reversed(finished):
        unit = units[name]
        if unit.platform != "all" and unit.platform not in platforms:
            continue
        folders += [f for f in unit.includes if f not in folders]
        for source in unit.sources:
            if source.endswith(SOURCE_EXTENSIONS):
                files.append((source, unit.platform if len(platforms) > 1 else "all"))
    # The files of one system last, after every file that both compile.
    files = [f for f in files if f[1] == "all"] + [f for f in files if f[1] != "all"]
    return files, folders


class Joiner:
    def __init__(self, root, folders):
        self.root = root
        self.folders = folders
        self.read = set()
        self.covered = {}  # header -> platforms on which it is already inlined unconditionally
        self.out = []

    def text(self, path):
        self.read.add(path)
        with open(path, encoding="utf-8", newline="") as f:
            return f.read().replace("\r\n", "\n")

    def shown(self, path):
        rel = os.path.relpath(path, self.root)
        return path if rel.startswith("..") else rel.replace(os.sep, "/")

    def resolve(self, name, including):
        beside = os.path.join(os.path.dirname(including), name)
        if os.path.isfile(beside):
            return os.path.realpath(beside)
        found = {os.path.realpath(os.path.join(folder, name)) for folder in self.folders
                 if os.path.isfile(os.path.join(folder, name))}
        if len(found) != 1:
            where = " and ".join(sorted(self.shown(p) for p in found)) or "none of the include folders"
            raise Failure(f"{self.shown(including)}: \"{name}\" is in {where}")
        return found.pop()

    def emit_text(self, path, text, platforms):
        depth = 0
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        k = 0
        while k < len(lines):
            line = lines[k]
            # a directive and its continued lines together
            while line.endswith("\\") and k + 1 < len(lines):
                k += 1
                line += "\n" + lines[k]
            k += 1
            if PRAGMA_ONCE.match(line):
                continue
            if CONDITION_OPEN.match(line):
                depth += 1
            elif CONDITION_CLOSE.match(line):
                depth -= 1
            m = INCLUDE.match(line)
            if m:
                self.emit_header(self.resolve(m.group(1), path), platforms, conditional=depth > 0)
                continue
            self.out.append(line)

    def emit_header(self, header, platforms, conditional):
        done = self.covered.setdefault(header, set())
        if platforms <= done:
            return
        if not conditional:
            done |= platforms
        guard = "CHECKKIT_SINGLE_" + re.sub(r"\W", "_", self.shown(header)).upper()
        self.out += [f"// ---- {self.shown(header)}", f"#ifndef {guard}", f"#define {guard}"]
        self.emit_text(header, self.text(header), platforms)
        self.out.append(f"#endif // {guard}")

    def emit_source(self, path, platform, all_platforms):
        self.out += ["", f"// ==== {self.shown(path)}"]
        if platform != "all":
            self.out.append(PLATFORM_GUARDS[platform])
        text = self.text(path)
        self.emit_text(path, text, all_platforms if platform == "all" else {platform})
        macros = []
        for line in text.split("\n"):
            m = DEFINE.match(line)
            if m and m.group(1) not in macros:
                macros.append(m.group(1))
        self.out += [f"#undef {name}" for name in macros]
        if platform != "all":
            self.out.append(f"#endif // {PLATFORM_GUARDS[platform][1:]}")


def head(program, platforms):
    lines = [
        f"// {program}: every source file of the program joined into one, made by",
        "// packaging/single_source.py from the kit's sources. It is C++17 and",
        "// compiles on its own at -std=c++17 and later:",
        "//   g++ -std=c++17 -O2 " + os.path.basename(program) + ".cpp",
        "// Do not edit; change the kit's sources and build the target single_sources.",
        "",
        "// The runtime-error report follows the chain of frame pointers, which the",
        "// kit's own build keeps with -fno-omit-frame-pointer.",
        "#if defined(__GNUC__) && !defined(__clang__)",
        '#pragma GCC optimize("no-omit-frame-pointer")',
        "#endif",
        "// Constants of the headers, which each file uses some of, are now all in",
        "// the main file.",
        "#ifdef __clang__",
        '#pragma clang diagnostic ignored "-Wunused-const-variable"',
        "#endif",
    ]
    if "windows" not in platforms:
        lines += ["#ifdef _WIN32", f'#error "{program} is built for POSIX systems only"', "#endif"]
    if "posix" not in platforms:
        lines += ["#ifndef _WIN32", f'#error "{program} is built for Windows only"', "#endif"]
    return lines


def generate(program, files, folders, platforms, root):
    """The joined file's text, and every file read for it."""
    joiner = Joiner(root, folders)
    joiner.out = head(program, platforms)
    for path, platform in files:
        joiner.emit_source(path, platform, set(platforms))
    return "\n".join(joiner.out) + "\n", sorted(joiner.read)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--list", required=True, help="the kit's list of sources")
    parser.add_argument("--target", required=True, help="the program's name in the list")
    parser.add_argument("--program", required=True, help="SYSTEM/PROGRAM, for the file's head")
    parser.add_argument("--platforms", default="posix,windows", type=lambda text: text.split(","))
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--output", required=True)
    parser.add_argument("--depfile")
    options = parser.parse_args()
    if not set(options.platforms) <= set(PLATFORM_GUARDS):
        parser.error(f"unknown platform in {','.join(options.platforms)}")
    try:
        files, folders = program_files(read_list(options.list), options.target, options.platforms)
        text, read = generate(options.program, files, folders, options.platforms, os.path.realpath(options.root))
    except (Failure, OSError) as failure:
        print(f"single_source.py: {options.program}: {failure}", file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(options.output)), exist_ok=True)
    previous = None
    if os.path.isfile(options.output):
        with open(options.output, encoding="utf-8", newline="") as f:
            previous = f.read()
    if previous != text:
        with open(options.output, "w", encoding="utf-8", newline="") as f:
            f.write(text)
    else:
        os.utime(options.output)
    if options.depfile:
        with open(options.depfile, "w", encoding="utf-8") as f:
            deps = " ".join(p.replace(" ", "\\ ") for p in read + [options.list])
            f.write(f"{options.output}: {deps}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
