#!/usr/bin/env python3
"""Joins the translation units of one program into a single C++ source file
that compiles on its own, with nothing beside it.

The sources come from lists that the build writes for each program and
platform (packaging/single_sources.cmake): for each library the program
links, its folder, its include folders and its sources, in link order. The
lists of two platforms (posix, windows) are merged: a file in both is
compiled on both, a file of one only is put behind `#ifdef _WIN32`.

Joining many files into one changes what each file sees:
- the kit's own headers are inlined where they are first included, each
  behind an include guard of its own (they hold `#pragma once`, which means
  nothing inside one file); system headers stay as they are;
- names of a source file's own (an unnamed namespace's, a `static` or
  `constexpr` name at namespace scope) that another file also declares at
  namespace scope would meet: they are renamed in that file, token by
  token, with the file's own suffix; a clash that renaming cannot resolve
  soundly (the other declaration is in a header the file itself includes)
  stops the generator;
- the files of one platform come last, after those that every platform
  compiles, so that the macros of the system's headers reach no other file;
- macros defined in a source file are undefined at its end, and a
  `using namespace` at namespace scope of a source file, which would reach
  the files after it, stops the generator; so do compile definitions of a
  library, which the joined file could not hold to that library's files.

Usage: single_source.py --program NAME --list PLATFORM=FILE [--list ...]
                        --output FILE.cpp [--depfile FILE.d]
"""

import argparse
import os
import re
import sys

SOURCE_EXTENSIONS = (".cpp", ".cc", ".cxx")
HEADER_EXTENSIONS = (".h", ".hpp", ".hh", ".inc")
PLATFORM_GUARDS = {"posix": "#ifndef _WIN32", "windows": "#ifdef _WIN32"}


class Failure(Exception):
    pass


# ---- the lists ------------------------------------------------------------

class Source:
    def __init__(self, path, include_dirs):
        self.path = path
        self.include_dirs = include_dirs


def read_list(path):
    """The program's sources in link order: (absolute path, include folders)."""
    sources = []
    target = None
    folder = None
    includes = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line:
                continue
            key, _, value = line.partition(" ")
            items = [item for item in value.split(";") if item]
            if key == "target":
                target, folder, includes = value, None, []
            elif key == "dir":
                folder = value
            elif key == "include":
                includes = [os.path.normpath(item) for item in items]
            elif key == "define":
                if items:
                    raise Failure(f"{target} is compiled with definitions ({value}), which one joined file "
                                  "cannot keep to its own sources")
            elif key == "source":
                for item in items:
                    if "$<" in item:
                        raise Failure(f"{target}: source {item} is not a plain file")
                    full = os.path.normpath(item if os.path.isabs(item) else os.path.join(folder, item))
                    if full.endswith(HEADER_EXTENSIONS):
                        continue
                    if not full.endswith(SOURCE_EXTENSIONS):
                        raise Failure(f"{target}: source {item} is not a C++ source file")
                    sources.append(Source(full, includes))
            elif key == "program":
                pass
            else:
                raise Failure(f"{path}: unknown line {line!r}")
    return sources


def merge(lists):
    """One sequence of (source, platforms) from the platforms' sequences:
    files common to all in their common order, the others where they stand."""
    names = list(lists)
    if len(names) == 1:
        return [(s, {names[0]}) for s in lists[names[0]]]
    a, b = (lists[n] for n in names)
    ka = [s.path for s in a]
    kb = [s.path for s in b]
    # Longest common subsequence of the two orders (the lists are short).
    table = [[0] * (len(kb) + 1) for _ in range(len(ka) + 1)]
    for i in range(len(ka) - 1, -1, -1):
        for j in range(len(kb) - 1, -1, -1):
            table[i][j] = table[i + 1][j + 1] + 1 if ka[i] == kb[j] else max(table[i + 1][j], table[i][j + 1])
    merged = []
    i = j = 0
    while i < len(ka) or j < len(kb):
        if i < len(ka) and j < len(kb) and ka[i] == kb[j]:
            merged.append((a[i], set(names)))
            i += 1
            j += 1
        elif j >= len(kb) or (i < len(ka) and table[i + 1][j] >= table[i][j + 1]):
            merged.append((a[i], {names[0]}))
            i += 1
        else:
            merged.append((b[j], {names[1]}))
            j += 1
    seen = {}
    for source, platforms in merged:
        if source.path in seen:
            raise Failure(f"{source.path} is linked twice in different places")
        seen[source.path] = platforms
    return merged


# ---- tokens ---------------------------------------------------------------

TOKEN = re.compile(r"""
    (?P<ws>[ \t\r\f\v]+|\\\n)
  | (?P<nl>\n)
  | (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\(.*?\)(?P=delim)")
  | (?P<str>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
  | (?P<chr>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<num>\.?[0-9](?:[eEpP][+-]|'[0-9a-zA-Z_]|[0-9a-zA-Z_.])*)
  | (?P<id>[A-Za-z_][A-Za-z_0-9]*)
  | (?P<punct>::|->|\.\.\.|<<=|>>=|[-+*/%&|^<>=!]=|&&|\|\||<<|\+\+|--|.)
""", re.VERBOSE | re.DOTALL)


def tokens(text):
    """(kind, text) for every token, whitespace and comments included; a
    preprocessor line is one token of kind 'pp'."""
    out = []
    at = 0
    line_start = True
    while at < len(text):
        if line_start:
            m = re.compile(r"[ \t]*#").match(text, at)
            if m:
                end = at
                while True:
                    nl = text.find("\n", end)
                    if nl < 0:
                        end = len(text)
                        break
                    # a directive goes on after a backslash, or inside a comment
                    body = text[at:nl]
                    if body.endswith("\\") or body.count("/*") > body.count("*/"):
                        end = nl + 1
                        continue
                    end = nl
                    break
                out.append(("pp", text[at:end]))
                at = end
                line_start = False
                continue
        m = TOKEN.match(text, at)
        kind = m.lastgroup if m.lastgroup != "delim" else "raw"
        if m.group("raw") is not None:
            kind = "str"
        out.append((kind, m.group(0)))
        at = m.end()
        if kind == "nl":
            line_start = True
        elif kind not in ("ws", "comment"):
            line_start = False
        elif kind == "comment" and "\n" in m.group(0):
            line_start = False
    return out


def code_tokens(toks):
    return [t for k, t in toks if k not in ("ws", "nl", "comment", "pp")]


def identifiers(toks):
    found = set()
    for kind, text in toks:
        if kind == "id":
            found.add(text)
        elif kind == "pp" and not re.match(r"\s*#\s*include\b", text):
            found.update(k_t[1] for k_t in tokens(text.split("#", 1)[1]) if k_t[0] == "id")
    return found


# ---- declarations at namespace scope -------------------------------------

SKIP_CALLS = {"__attribute__", "alignas", "decltype", "__declspec", "noexcept", "static_assert", "requires"}
SPECIFIERS = {"static", "constexpr", "const", "inline", "extern", "volatile", "thread_local", "constinit"}


class Declarations:
    def __init__(self):
        self.names = set()  # every name declared at namespace scope
        # those of the file's own: "unnamed" (an unnamed namespace's) or
        # "internal" (static, constexpr or const at namespace scope, unless a
        # header declares them: then this is that name's definition)
        self.local = {}
        self.using_namespace = False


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


def statement_names(stmt):
    """The names one namespace-scope statement declares, and whether it is
    a function definition head (its body follows)."""
    i = 0
    while i < len(stmt) and stmt[i] == "template" and i + 1 < len(stmt) and stmt[i + 1] == "<":
        i = skip_balanced(stmt, i + 1, "<", ">")
    body = stmt[i:]
    if not body:
        return [], False
    first = body[0]
    if first in ("struct", "class", "union", "enum"):
        j = 1
        if first == "enum" and j < len(body) and body[j] in ("class", "struct"):
            j += 1
        while j < len(body) and body[j] in ("[[", "alignas", "__attribute__"):
            j += 1
        names = []
        if j < len(body) and re.match(r"[A-Za-z_]\w*$", body[j]) and body[j] != "final":
            names.append(body[j])
        return names, False
    if first == "using":
        if len(body) > 2 and body[2] == "=":
            return [body[1]], False
        return [], False
    if first == "typedef":
        ids = [t for t in body if re.match(r"[A-Za-z_]\w*$", t)]
        return ids[-1:], False
    if first in ("static_assert", "friend", "asm"):
        return [], False
    names = []
    last_id = None
    j = 0
    depth_angle = 0
    is_function = False
    while j < len(body):
        t = body[j]
        if t == "[" and j + 1 < len(body) and body[j + 1] == "[":
            j = skip_balanced(body, j, "[", "]")
            continue
        if t in SKIP_CALLS and j + 1 < len(body) and body[j + 1] == "(":
            j = skip_balanced(body, j + 1, "(", ")")
            continue
        if t == "operator":
            return names, True
        if t == "<" and last_id is not None:
            depth_angle += 1
        elif t == ">" and depth_angle:
            depth_angle -= 1
        elif depth_angle:
            pass
        elif t == "(":
            if last_id is not None:
                names.append(last_id)
                if not names[:-1]:
                    is_function = True
            return names, is_function
        elif t in ("[", "=", "{", ";", ",", ":"):
            if t == ":" and j + 1 < len(body) and body[j + 1] == ":":
                pass
            elif last_id is not None:
                names.append(last_id)
                last_id = None
                if t in ("=", "[", "{"):
                    # skip the initializer or the bound up to the next declarator
                    k = j
                    depth = 0
                    while k < len(body):
                        if body[k] in ("(", "[", "{"):
                            depth += 1
                        elif body[k] in (")", "]", "}"):
                            depth -= 1
                        elif body[k] == "," and depth == 0:
                            break
                        k += 1
                    j = k
        elif re.match(r"[A-Za-z_]\w*$", t):
            last_id = None if (t in SPECIFIERS) else t
        elif t == "::":
            last_id = None
        j += 1
    if last_id is not None:
        names.append(last_id)
    return names, False


def declarations(toks, is_source):
    """The names declared at namespace scope of one file."""
    code = code_tokens(toks)
    found = Declarations()
    scopes = []  # 'anon', 'named', 'other'
    stmt = []
    i = 0

    def at_namespace_scope():
        return all(s in ("anon", "named") for s in scopes)

    def finish(statement, body_follows=False):
        names, _ = statement_names(statement)
        kinds = set(statement)
        in_anon = "anon" in scopes
        for name in names:
            found.names.add(name)
            if not is_source:
                continue
            if in_anon:
                found.local[name] = "unnamed"
            elif "extern" in kinds or "inline" in kinds:
                pass
            elif "static" in kinds or "constexpr" in kinds:
                found.local[name] = "internal"
            elif (statement and statement[0] == "const" and "*" not in statement and not body_follows
                  and "(" not in statement):
                found.local[name] = "internal"
        if statement[:2] == ["using", "namespace"] and is_source:
            found.using_namespace = True
        # unscoped enumerators live in the enclosing scope
        return names

    while i < len(code):
        t = code[i]
        if not at_namespace_scope():
            if t == "{":
                scopes.append("other")
            elif t == "}":
                scopes.pop()
            i += 1
            continue
        if t == "namespace" and not stmt:
            j = i + 1
            while j < len(code) and code[j] not in ("{", ";", "="):
                j += 1
            if j < len(code) and code[j] == "{":
                scopes.append("anon" if j == i + 1 else "named")
                i = j + 1
                continue
            if j < len(code) and code[j] == "=":
                # a namespace alias
                found.names.add(code[i + 1])
            i = j + 1
            continue
        if t == "extern" and not stmt and i + 2 < len(code) and code[i + 1].startswith('"') and code[i + 2] == "{":
            scopes.append("named")
            i += 3
            continue
        if t == "}":
            scopes.pop()
            stmt = []
            i += 1
            continue
        if t == ";":
            if stmt:
                finish(stmt)
            stmt = []
            i += 1
            continue
        if t == "{":
            names, is_function = statement_names(stmt)
            end = skip_balanced(code, i, "{", "}")
            if stmt and stmt[0] == "enum" and "class" not in stmt[:2] and "struct" not in stmt[:2]:
                inner = code[i + 1:end - 1]
                k = 0
                while k < len(inner):
                    if re.match(r"[A-Za-z_]\w*$", inner[k]):
                        found.names.add(inner[k])
                        if is_source and "anon" in scopes:
                            found.local[inner[k]] = "unnamed"
                    while k < len(inner) and inner[k] != ",":
                        k += 1
                    k += 1
            if is_function or (stmt and stmt[-1] in (")", "const", "noexcept", "override", "final")
                               and "=" not in stmt):
                finish(stmt, body_follows=True)
                stmt = []
            else:
                stmt = stmt + ["{", "}"]
            i = end
            continue
        stmt.append(t)
        i += 1
    return found


# ---- the joined file -------------------------------------------------------

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
SYSTEM_INCLUDE = re.compile(r"\s*#\s*include\s*<")
DEFINE = re.compile(r"\s*#\s*define\s+([A-Za-z_]\w*)")
CONDITION_OPEN = re.compile(r"\s*#\s*if")
CONDITION_CLOSE = re.compile(r"\s*#\s*endif")
PRAGMA_ONCE = re.compile(r"\s*#\s*pragma\s+once\b")


class Joiner:
    def __init__(self, root):
        self.root = root
        self.texts = {}
        self.token_cache = {}
        self.read = set()

    def text(self, path):
        if path not in self.texts:
            with open(path, encoding="utf-8", newline="") as f:
                self.texts[path] = f.read().replace("\r\n", "\n")
            self.read.add(path)
        return self.texts[path]

    def toks(self, path):
        if path not in self.token_cache:
            self.token_cache[path] = tokens(self.text(path))
        return self.token_cache[path]

    def resolve(self, name, including, include_dirs):
        for folder in [os.path.dirname(including)] + include_dirs:
            candidate = os.path.normpath(os.path.join(folder, name))
            if os.path.isfile(candidate):
                return os.path.realpath(candidate)
        raise Failure(f"{including}: cannot find \"{name}\" in its folder or {include_dirs}")

    def headers_of(self, path, include_dirs, into=None):
        """Every kit header that `path` includes, directly or not."""
        into = set() if into is None else into
        for kind, text in self.toks(path):
            m = INCLUDE.match(text) if kind == "pp" else None
            if m:
                header = self.resolve(m.group(1), path, include_dirs)
                if header not in into:
                    into.add(header)
                    self.headers_of(header, include_dirs, into)
        return into

    def shown(self, path):
        rel = os.path.relpath(path, self.root)
        return path if rel.startswith("..") else rel.replace(os.sep, "/")


def suffix_of(shown):
    return re.sub(r"\W", "_", os.path.splitext(shown)[0])


def plan_renames(joiner, merged):
    """For each source file, its own names that must change, old -> new."""
    info = {}
    for source, _ in merged:
        headers = joiner.headers_of(source.path, source.include_dirs)
        info[source.path] = (declarations(joiner.toks(source.path), True), headers)
    header_decls = {}
    for _, headers in info.values():
        for header in headers:
            if header not in header_decls:
                decls = declarations(joiner.toks(header), False)
                header_decls[header] = decls
    renames = {}
    for source, _ in merged:
        decls, headers = info[source.path]
        shown = joiner.shown(source.path)
        if decls.using_namespace:
            raise Failure(f"{shown}: a `using namespace` at namespace scope would reach every file after it")
        changes = {}
        for name in sorted(decls.local):
            elsewhere = [p for p, (d, _) in info.items() if p != source.path and name in d.names]
            elsewhere += [h for h, d in header_decls.items() if name in d.names]
            if not elsewhere:
                continue
            own = [h for h in elsewhere if h in headers]
            if own and decls.local[name] == "internal":
                # the definition of what the header declares
                continue
            if own:
                raise Failure(f"{shown}: its own name {name} is also declared in {joiner.shown(own[0])}, "
                              "which it includes; rename one of them")
            changes[name] = f"{name}_{suffix_of(shown)}"
        renames[source.path] = changes
    return renames


def header_macros_used_unseen(joiner, merged):
    """Macros of a header that a source file uses without including it."""
    problems = []
    defined_by = {}
    for source, _ in merged:
        for header in joiner.headers_of(source.path, source.include_dirs):
            for kind, text in joiner.toks(header):
                m = DEFINE.match(text) if kind == "pp" else None
                if m:
                    defined_by.setdefault(m.group(1), set()).add(header)
    for source, _ in merged:
        headers = joiner.headers_of(source.path, source.include_dirs)
        used = identifiers(joiner.toks(source.path))
        for header in headers:
            used |= identifiers(joiner.toks(header))
        for macro, owners in defined_by.items():
            if macro in used and not owners & headers:
                problems.append(f"{joiner.shown(source.path)} uses {macro} without the header that defines it")
    return problems


def rename(toks, changes):
    if not changes:
        return "".join(t for _, t in toks)
    out = []
    for kind, text in toks:
        if kind == "id" and text in changes:
            out.append(changes[text])
        elif kind == "pp" and not re.match(r"\s*#\s*include\b", text):
            hash_at = text.index("#") + 1
            inner = tokens(text[hash_at:])
            out.append(text[:hash_at] + "".join(changes.get(t, t) if k == "id" else t for k, t in inner))
        else:
            out.append(text)
    return "".join(out)


class Emitter:
    def __init__(self, joiner, all_platforms):
        self.joiner = joiner
        self.all_platforms = all_platforms
        self.covered = {}  # header -> platforms on which it has been emitted unconditionally
        self.out = []

    def guard_of(self, header):
        return "CHECKKIT_SINGLE_" + re.sub(r"\W", "_", self.joiner.shown(header)).upper()

    def emit_text(self, path, text, include_dirs, platforms):
        depth = 0
        lines = text.split("\n")
        if lines and lines[-1] == "":
            lines.pop()
        k = 0
        while k < len(lines):
            line = lines[k]
            # keep a directive and its continued lines together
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
                header = self.joiner.resolve(m.group(1), path, include_dirs)
                self.emit_header(header, include_dirs, platforms, conditional=depth > 0)
                continue
            self.out.append(line)

    def emit_header(self, header, include_dirs, platforms, conditional):
        done = self.covered.setdefault(header, set())
        if platforms <= done:
            return
        if not conditional:
            done |= platforms
        guard = self.guard_of(header)
        self.out.append(f"// ---- {self.joiner.shown(header)}")
        self.out.append(f"#ifndef {guard}")
        self.out.append(f"#define {guard}")
        self.emit_text(header, self.joiner.text(header), include_dirs, platforms)
        self.out.append(f"#endif // {guard}")

    def emit_source(self, source, platforms, changes):
        joiner = self.joiner
        shown = joiner.shown(source.path)
        self.out.append("")
        self.out.append(f"// ==== {shown}")
        if platforms != self.all_platforms:
            (only,) = platforms
            self.out.append(PLATFORM_GUARDS[only])
        toks = joiner.toks(source.path)
        self.emit_text(source.path, rename(toks, changes), source.include_dirs, platforms)
        macros = []
        for kind, text in toks:
            m = DEFINE.match(text) if kind == "pp" else None
            if m:
                name = changes.get(m.group(1), m.group(1))
                if name not in macros:
                    macros.append(name)
        for name in macros:
            self.out.append(f"#undef {name}")
        if platforms != self.all_platforms:
            self.out.append(f"#endif // {PLATFORM_GUARDS[only][1:]}")


def generate(program, lists, root):
    joiner = Joiner(root)
    merged = merge(lists)
    problems = header_macros_used_unseen(joiner, merged)
    if problems:
        raise Failure("; ".join(problems))
    renames = plan_renames(joiner, merged)
    platforms = set(lists)
    # The files of one platform go last, after every file that both compile:
    # the system's headers that they include define macros (windows.h's
    # near, far, min and max) that must reach no other file.
    merged = [m for m in merged if m[1] == platforms] + [m for m in merged if m[1] != platforms]
    emitter = Emitter(joiner, platforms)
    head = [
        f"// {program}: every source file of the program joined into one, made by",
        "// packaging/single_source.py from the kit's sources. Compile it on its own:",
        "//   g++ -std=c++20 -O2 " + os.path.basename(program) + ".cpp",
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
        head += ["#ifdef _WIN32", f'#error "{program} is built for POSIX systems only"', "#endif"]
    if "posix" not in platforms:
        head += ["#ifndef _WIN32", f'#error "{program} is built for Windows only"', "#endif"]
    emitter.out.extend(head)
    for source, where in merged:
        emitter.emit_source(source, where, renames[source.path])
    return "\n".join(emitter.out) + "\n", sorted(joiner.read)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", required=True, help="SYSTEM/PROGRAM, for the file's head")
    parser.add_argument("--list", action="append", default=[], help="PLATFORM=FILE; a missing FILE is skipped")
    parser.add_argument("--root", default=os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser.add_argument("--output", required=True)
    parser.add_argument("--depfile")
    options = parser.parse_args()
    lists = {}
    list_files = []
    for item in options.list:
        platform, _, path = item.partition("=")
        if platform not in PLATFORM_GUARDS:
            parser.error(f"unknown platform {platform}")
        if os.path.isfile(path):
            try:
                lists[platform] = read_list(path)
            except Failure as failure:
                print(f"single_source.py: {options.program}: {failure}", file=sys.stderr)
                return 1
            list_files.append(path)
    if not lists:
        print(f"single_source.py: no list of {options.program}", file=sys.stderr)
        return 1
    try:
        text, read = generate(options.program, lists, os.path.realpath(options.root))
    except Failure as failure:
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
            deps = " ".join(p.replace(" ", "\\ ") for p in read + list_files)
            f.write(f"{options.output}: {deps}\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
