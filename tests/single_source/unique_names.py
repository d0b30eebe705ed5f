#!/usr/bin/env python3
"""Refuses a clash of the names that the single-file sources would meet.

The single-file sources join a program's files as they are, renaming
nothing, so the kit keeps one rule: a name that a source file declares for
itself at namespace scope (in an unnamed namespace, or `static`, `const` or
`constexpr`) is declared at namespace scope by no other file that is
compiled into the same program on the same system, be it a source file or a
header, whatever the namespace around it; a macro of a header counts as a
name of that header. Only the definition of what a header that the file
includes declares is no clash. Files of different systems (posix/ and
windows/) never meet, so they may share names. A `using namespace` at
namespace scope of a source file, which would reach the files after it in
a joined file, is refused too.

The files of each program come from the build's list of sources, the one
that packaging/single_source.py joins by.

    unique_names.py BUILD/single_sources/sources.list
    unique_names.py --self-test      shows that the check finds a planted clash
"""

import os
import re
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "packaging"))
import single_source  # noqa: E402

TOKEN = re.compile(r"""
    (?P<skip>[ \t\r\f\v]+|\\\n|//[^\n]*|/\*.*?\*/)
  | (?P<nl>\n)
  | (?P<str>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)"
      |(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"|(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<num>\.?[0-9](?:[eEpP][+-]|'[0-9a-zA-Z_]|[0-9a-zA-Z_.])*)
  | (?P<id>[A-Za-z_]\w*)
  | (?P<punct>::|.)
""", re.VERBOSE | re.DOTALL)
DIRECTIVE = re.compile(r"[ \t]*#(?:[^\n\\]|\\.)*", re.DOTALL)
DEFINE = re.compile(r"#\s*define\s+([A-Za-z_]\w*)")
IDENTIFIER = re.compile(r"[A-Za-z_]\w*$")
# Words that end no declarator's name.
NOT_NAMES = {"static", "constexpr", "consteval", "constinit", "const", "inline", "extern", "volatile",
             "thread_local", "mutable", "unsigned", "signed", "int", "char", "short", "long", "bool",
             "float", "double", "void", "auto", "typename"}
SKIP_CALLS = {"__attribute__", "alignas", "decltype", "__declspec", "noexcept", "requires"}


def tokens(text):
    """(token, line) of the code, strings as "", directives apart: and the
    names that #define lines define."""
    out, macros = [], []
    line, at, line_start = 1, 0, True
    while at < len(text):
        if line_start:
            m = DIRECTIVE.match(text, at)
            if m and m.group(0).lstrip().startswith("#"):
                d = DEFINE.match(m.group(0).lstrip())
                if d:
                    macros.append((d.group(1), line))
                line += m.group(0).count("\n")
                at = m.end()
                continue
        m = TOKEN.match(text, at)
        kind = m.lastgroup if m.lastgroup != "delim" else "str"
        if kind == "nl":
            line_start = True
        elif kind != "skip":
            line_start = False
            out.append(('""' if kind == "str" else m.group(0), line))
        line += m.group(0).count("\n")
        at = m.end()
    return out, macros


def skip_balanced(toks, i, open_, close):
    depth = 0
    while i < len(toks):
        if toks[i] == open_:
            depth += 1
        elif toks[i] == close:
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return i


def declared(stmt):
    """The names one namespace-scope statement declares, and whether it is a
    function's head (a body follows it, with no semicolon)."""
    i = 0
    while i + 1 < len(stmt) and stmt[i] == "template" and stmt[i + 1] == "<":
        i = skip_balanced(stmt, i + 1, "<", ">")
    body = stmt[i:]
    if not body:
        return [], False
    first = body[0]
    if first in ("struct", "class", "union", "enum"):
        j = 2 if first == "enum" and body[1:2] in (["class"], ["struct"]) else 1
        named = j < len(body) and IDENTIFIER.match(body[j]) and body[j + 1:j + 2] != ["::"]
        # and the variables declared after its body
        after = declared(body[body.index("}") + 1:])[0] if "}" in body else []
        return ([body[j]] if named else []) + after, False
    if first == "using":
        return ([body[1]] if body[2:3] == ["="] else []), False
    if first == "typedef":
        return [t for t in body if IDENTIFIER.match(t)][-1:], False
    if first in ("static_assert", "friend", "asm"):
        return [], False
    names, last, angle, j = [], None, 0, 0
    while j < len(body):
        t = body[j]
        if t == "[" and body[j + 1:j + 2] == ["["]:
            j = skip_balanced(body, j, "[", "]")
            continue
        if t in SKIP_CALLS and body[j + 1:j + 2] == ["("]:
            j = skip_balanced(body, j + 1, "(", ")")
            continue
        if t == "operator":
            return names, True
        if angle:
            angle += (t == "<") - (t == ">")
        elif t == "<" and last is not None:
            angle, last = 1, None
        elif t == "(":
            # a function's name, or a variable's with its initializer in parentheses
            if last is not None:
                names.append(last)
            return names, len(names) <= 1
        elif t in ("=", "[", "{", ";", ","):
            if last is not None:
                names.append(last)
                last = None
            if t != ",":
                # the initializer or the bound, up to the next declarator
                depth = 0
                while j < len(body) and not (body[j] == "," and depth == 0):
                    depth += (body[j] in "([{") - (body[j] in ")]}")
                    j += 1
                continue
        elif t == "::":
            last = None
            j += 1  # the name after it is a qualified one, of another scope
        elif IDENTIFIER.match(t):
            last = None if t in NOT_NAMES else t
        j += 1
    if last is not None:
        names.append(last)
    return names, False


class Names:
    """A file's names at namespace scope: (name, kind, line), kind "unnamed"
    (an unnamed namespace's), "internal" (static, const or constexpr) or
    "external"; and the lines of a `using namespace`."""

    def __init__(self, text, is_source):
        self.found = []
        self.using_namespace = []
        toks, macros = tokens(text)
        self.found += [(name, "external", line) for name, line in macros if not is_source]
        code = [t for t, _ in toks]
        lines = [n for _, n in toks]
        scopes, stmt, start, i = [], [], 0, 0
        while i < len(code):
            t = code[i]
            if not stmt:
                start = i
            if t == "namespace" and not stmt:
                j = i + 1
                while j < len(code) and code[j] not in ("{", ";"):
                    j += 1
                if code[j:j + 1] == ["{"]:
                    scopes.append("unnamed" if j == i + 1 else "named")
                elif "=" in code[i:j]:
                    self.found.append((code[i + 1], "external", lines[i]))
                i = j + 1
                continue
            if t == "extern" and not stmt and code[i + 1:i + 2] == ['""'] and code[i + 2:i + 3] == ["{"]:
                scopes.append("named")
                i += 3
                continue
            if t == "}":
                if scopes:
                    scopes.pop()
                stmt = []
                i += 1
                continue
            if t == ";":
                self.finish(stmt, lines[start], scopes, is_source)
                stmt = []
                i += 1
                continue
            if t == "{":
                end = skip_balanced(code, i, "{", "}")
                names, is_function = declared(stmt)
                if stmt[:1] == ["enum"] and stmt[1:2] not in (["class"], ["struct"]):
                    inner = code[i + 1:end - 1]
                    for k, word in enumerate(inner):
                        if IDENTIFIER.match(word) and (k == 0 or inner[k - 1] == ","):
                            kind = "unnamed" if "unnamed" in scopes else "external"
                            self.found.append((word, kind, lines[i + 1 + k]))
                if is_function and "=" not in stmt[:stmt.index("(")]:
                    self.finish(stmt, lines[start], scopes, is_source)
                    stmt = []
                else:
                    stmt = stmt + ["{", "}"]
                i = end
                continue
            stmt.append(t)
            i += 1

    def finish(self, stmt, line, scopes, is_source):
        if stmt[:2] == ["using", "namespace"] and is_source:
            self.using_namespace.append(line)
        names, is_function = declared(stmt)
        words = set(stmt)
        for name in names:
            if "unnamed" in scopes:
                kind = "unnamed"
            elif not is_source or words & {"extern", "inline"}:
                kind = "external"
            elif words & {"static", "constexpr"} or ("const" in words and "*" not in words and not is_function):
                kind = "internal"
            else:
                kind = "external"
            self.found.append((name, kind, line))


class Check:
    def __init__(self, list_path, root):
        self.units = single_source.read_list(list_path)
        self.root = root
        self.names = {}
        self.problems = set()

    def names_of(self, path, is_source):
        if path not in self.names:
            with open(path, encoding="utf-8") as f:
                self.names[path] = Names(f.read(), is_source)
        return self.names[path]

    def headers_of(self, path, joiner, into):
        with open(path, encoding="utf-8") as f:
            for line in f:
                m = single_source.INCLUDE.match(line)
                if m:
                    header = joiner.resolve(m.group(1), path)
                    if header not in into:
                        into.add(header)
                        self.headers_of(header, joiner, into)
        return into

    def program(self, target, platform):
        files, folders = single_source.program_files(self.units, target, [platform])
        joiner = single_source.Joiner(self.root, folders)
        sources = [path for path, _ in files]
        included = {path: self.headers_of(path, joiner, set()) for path in sources}
        headers = set().union(*included.values())
        declarers = {}
        for path in sources + sorted(headers):
            for name, kind, line in self.names_of(path, path in sources).found:
                declarers.setdefault(name, []).append((path, kind, line))
        for path in sources:
            shown = joiner.shown(path)
            for line in self.names_of(path, True).using_namespace:
                self.problems.add(f"{shown}:{line}: a `using namespace` at namespace scope would reach "
                                  "every file after it in a joined file")
            for name, kind, line in self.names_of(path, True).found:
                if kind == "external":
                    continue
                for other, _, other_line in declarers[name]:
                    if other == path or (kind == "internal" and other in included[path]):
                        continue
                    self.problems.add(f"{shown}:{line}: {name}, a name of the file's own, is declared by "
                                      f"{joiner.shown(other)}:{other_line} too, which is compiled with it "
                                      f"on {platform}")

    def run(self):
        for name, unit in sorted(self.units.items()):
            if unit.kind == "program":
                for platform in single_source.PLATFORM_GUARDS:
                    self.program(name, platform)
        return sorted(self.problems)


# ---- the self-test ----------------------------------------------------------

# A small kit with no clash: a program of main.cpp and a library of its
# own, with a file for each system that share a name, as they may, and the
# definition of a constant that the library's header declares. Each plant
# adds one clash of the word given.
FIXTURE = {
    "lib/shared.h": "#pragma once\n#define WIDTH 3\n"
                    "namespace k { int from_a(); int from_b(); extern const int limit; }\n",
    "lib/a.cpp": '#include "shared.h"\nnamespace k {\nnamespace {\nint helper(long) { return 1; }\n'
                 "struct Cell { int x; };\n}\nconst int limit = 4;\nint from_a() { return helper(1) + limit; }\n}\n",
    "lib/b.cpp": '#include "shared.h"\nnamespace k {\nnamespace {\nenum Side { left, right };\n}\n'
                 "static int WIDTH_of() { return 0; }\nint from_b() { return left + WIDTH_of(); }\n}\n",
    "lib/posix.cpp": "namespace { int which() { return 0; } }\nint on_platform() { return which(); }\n",
    "lib/windows.cpp": "namespace { int which() { return 1; } }\nint on_platform() { return which(); }\n",
    "main.cpp": '#include "shared.h"\nint main() { return k::from_a() + k::from_b(); }\n',
}
PLANTS = [
    ("an unnamed namespace's name of another file",
     {"lib/b.cpp": "namespace other { namespace { int helper(int) { return 2; } } }\n"}, "helper"),
    ("a static name that a header declares, not the file's own",
     {"lib/b.cpp": "static int from_a() { return 7; }\n"}, "from_a"),
    ("a constant named as a header's macro",
     {"lib/posix.cpp": "constexpr int WIDTH = 5;\n"}, "WIDTH"),
    ("a type of one file's own and another file's function",
     {"main.cpp": "int Cell(int) { return 0; }\n"}, "Cell"),
    ("an enumerator of an unnamed namespace",
     {"lib/windows.cpp": "int right = 9;\n"}, "right"),
    ("a using namespace",
     {"main.cpp": "namespace n { int v; }\nusing namespace n;\n"}, "using namespace"),
]


def write_fixture(folder, extra):
    files = dict(FIXTURE)
    for name, text in extra.items():
        files[name] = files[name] + text
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    lib = os.path.join(folder, "lib")
    with open(os.path.join(folder, "sources.list"), "w") as f:
        f.write(f"library kit all\ninclude {lib}\nsource {lib}/a.cpp\nsource {lib}/b.cpp\nlinks kit_posix\n"
                f"links kit_windows\nlibrary kit_posix posix\nsource {lib}/posix.cpp\n"
                f"library kit_windows windows\nsource {lib}/windows.cpp\n"
                f"program main all\nsource {folder}/main.cpp\nlinks kit\n")
    return os.path.join(folder, "sources.list")


def self_test():
    failed = []
    with tempfile.TemporaryDirectory(prefix="unique-names-") as folder:
        clean = Check(write_fixture(folder, {}), folder).run()
        if clean:
            failed.append("the clean kit is refused:\n  " + "\n  ".join(clean))
    for title, extra, word in PLANTS:
        with tempfile.TemporaryDirectory(prefix="unique-names-") as folder:
            problems = Check(write_fixture(folder, extra), folder).run()
            if not problems or not all(word in p for p in problems):
                failed.append(f"{title}: found {problems or 'nothing'}")
    if failed:
        print("unique_names self-test failed:\n" + "\n".join(failed), file=sys.stderr)
        return 1
    print(f"unique_names: the self-test passes a clean kit and finds each of {len(PLANTS)} planted clashes")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    problems = Check(sys.argv[1], ROOT).run()
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    print(f"unique_names: no clash in {sys.argv[1]}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
