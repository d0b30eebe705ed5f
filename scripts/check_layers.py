#!/usr/bin/env python3
"""Checks that the runtime's files and libraries call and include one way only.

Every file of runtime/ has a layer (the table below). A file may call and
include files of a lower layer or of its own; within a layer no files may
form a circle. The calls are read from the built objects with nm (what each
object leaves undefined and which other object defines it), the includes from
the sources.

The runtime's libraries are linked in one pass, each after the ones that use
it (the second table). Every name that a library leaves undefined is defined
by the library itself, by one after it, or by none of them (the C library and
the system's); a library that a host may replace with its own is reached
only through the names declared for that. The names are read from the
libraries' archives with nm, and each library's files lie in its own folder.

    scripts/check_layers.py BUILD-FOLDER      checks the runtime built there
    scripts/check_layers.py --self-test       shows that the check can fail
"""
import os
import re
import subprocess
import sys

# Lowest first. A file of runtime/ that is missing here fails the check, so
# a new file must be given its place.
LAYERS = [
    ("base", ["text", "joined_text", "byte_classes", "code_page_850", "command_line", "decimal", "fault_numbers",
              "spill_table"]),
    ("architecture", ["fpu_settings", "x86_instruction"]),
    ("platform", ["platform", "read_ahead", "address_map", "call_walk", "terminal_text",
                  "fault_handler", "protected_call"]),
    ("host", ["host"]),
    ("status", ["io_status"]),
    ("input and output", ["text_input", "buffered_reads", "input_buffer", "read_int", "read_text",
                          "seek_eof", "seek_eoln", "skip_line", "spill", "parse_int", "output", "arguments"]),
    ("report", ["error_report"]),
    ("termination", ["termination"]),
    ("judging", ["judging"]),
    ("jury reads", ["jury_reads"]),
    ("protected run", ["protected_run"]),
    ("the whole runtime", ["checkrt"]),
]
LAYER_OF = {name: rank for rank, (_, names) in enumerate(LAYERS) for name in names}

# The runtime's libraries in the order of the link, first linked first: each
# before the ones it uses. A build has one of the system libraries. Each
# library's files lie in its folder of runtime/. A library marked replaceable
# may be put aside for a host's own (the fuzzer's in-memory platform), so the
# libraries before it reach it only through the names given: the platform
# layer (platform.h, C names) and the fault handler's install and remove.
PLATFORM_NAMES = re.compile(r"^(platform_\w+|_Z\d+(install|remove)_fault_handler\w*)$")
# The two system libraries share a place: a build has one of them.
LINK_ORDER = [
    [("checkrt_portable", "", None)],
    [("checkrt_posix", "posix", PLATFORM_NAMES), ("checkrt_windows", "windows", PLATFORM_NAMES)],
    [("checkrt_arch", "arch", None)],
    [("checkrt_base", "base", None)],
]
LIBRARY_RANK = {name: rank for rank, group in enumerate(LINK_ORDER) for name, _, _ in group}
FOLDER_OF = {name: folder for group in LINK_ORDER for name, folder, _ in group}
REPLACEABLE = {name: names for group in LINK_ORDER for name, _, names in group if names is not None}


def layer_name(rank):
    return LAYERS[rank][0]


def find_violations(layer_of, edges):
    """Edges (from, to) between files; returns a line for each upward edge and
    for each circle of files within one layer."""
    problems = []
    within = {}
    for source, target in sorted(edges):
        if source == target:
            continue
        a, b = layer_of[source], layer_of[target]
        if a < b:
            problems.append(f"{source} ({layer_name(a)}) uses {target} ({layer_name(b)}), a layer above it")
        elif a == b:
            within.setdefault(source, set()).add(target)
    for circle in circles(within):
        problems.append("a circle within one layer: " + " -> ".join(circle + [circle[0]]))
    return problems


def circles(graph):
    """The strongly connected groups of more than one node (Tarjan)."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for next_node in sorted(graph.get(node, ())):
            if next_node not in index:
                visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def find_library_violations(rank_of, replaceable, uses):
    """`uses` maps (library, library it uses) to the names it takes from it;
    returns a line for each use of a library linked before the user, for
    each circle between libraries, and for each name taken from a
    replaceable library that is not among the names it may be reached by."""
    problems = []
    graph = {}
    for (user, used), names in sorted(uses.items()):
        if user == used:
            continue
        graph.setdefault(user, set()).add(used)
        shown = ", ".join(sorted(names)[:3]) + (", ..." if len(names) > 3 else "")
        if rank_of[used] <= rank_of[user]:
            problems.append(f"{user} uses {used} ({shown}), which the link puts before it")
        elif used in replaceable:
            hidden = sorted(n for n in names if not replaceable[used].match(n))
            if hidden:
                problems.append(f"{user} uses {used} beyond the names a host may replace: " + ", ".join(hidden))
    for circle in circles(graph):
        problems.append("a circle between libraries: " + " -> ".join(circle + [circle[0]]))
    return problems


def archive_symbols(archive):
    """What the members of a static library define and leave undefined, as a whole."""
    out = subprocess.run(["nm", "-P", archive], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2 or line.endswith(":"):
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBRGSCVW":
            defined.add(name)
    return defined, undefined


def library_uses(build):
    """The runtime's archives in `build` and, for each pair of them, the names that one takes from the other."""
    folder = os.path.join(build, "runtime")
    archives = {}
    for f in sorted(os.listdir(folder)):
        m = re.match(r"^(?:lib)?(checkrt\w*)\.(a|lib)$", f)
        if m:
            archives[m.group(1)] = os.path.join(folder, f)
    if not archives:
        sys.exit(f"check_layers: no runtime libraries in {folder}")
    defined_in, needs = {}, {}
    for library, path in archives.items():
        defined, undefined = archive_symbols(path)
        needs[library] = undefined - defined
        for name in defined:
            defined_in.setdefault(name, set()).add(library)
    uses = {}
    for library, undefined in needs.items():
        for name in undefined:
            for other in defined_in.get(name, ()):
                uses.setdefault((library, other), set()).add(name)
    return set(archives), uses


def file_key(path):
    """runtime/posix/fault_handler.cpp -> posix/fault_handler; the layer comes from the base name."""
    stem = re.sub(r"\.(cpp|h)(\.o|\.obj)?$", "", path)
    return stem


def base_name(key):
    return key.rsplit("/", 1)[-1]


def layer_table(keys):
    table, unknown = {}, []
    for key in keys:
        name = base_name(key)
        if name in LAYER_OF:
            table[key] = LAYER_OF[name]
        else:
            unknown.append(key)
    return table, unknown


def symbols(obj):
    out = subprocess.run(["nm", "-P", obj], check=True, capture_output=True, text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2:
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBRGSC":  # strong global definitions; inline code lives in headers
            defined.add(name)
    return defined, undefined


def runtime_objects(build):
    """Every object of the runtime's libraries: its key and path, and the library it belongs to."""
    objects, library_of = {}, {}
    top = os.path.join(build, "runtime", "CMakeFiles")
    for library in sorted(os.listdir(top)):
        if not (library.startswith("checkrt") and library.endswith(".dir")):
            continue
        root = os.path.join(top, library)
        for folder, _, files in os.walk(root):
            for f in files:
                if f.endswith((".o", ".obj")):
                    path = os.path.join(folder, f)
                    key = file_key(os.path.relpath(path, root))
                    objects[key] = path
                    library_of[key] = library[: -len(".dir")]
    if not objects:
        sys.exit(f"check_layers: no runtime objects under {top}")
    return objects, library_of


def misplaced(library_of):
    """Files that lie outside their library's folder, and libraries without a place in the link order."""
    problems = []
    for key, library in sorted(library_of.items()):
        if library not in FOLDER_OF:
            continue
        folder = os.path.dirname(key)
        if folder != FOLDER_OF[library]:
            problems.append(f"{key} is in {library}, whose files lie in runtime/{FOLDER_OF[library]}")
    return problems


def call_edges(objects):
    defined_in, needs = {}, {}
    for key, path in objects.items():
        defined, undefined = symbols(path)
        needs[key] = undefined
        for name in defined:
            defined_in.setdefault(name, set()).add(key)
    edges = set()
    for key, undefined in needs.items():
        for name in undefined:
            for target in defined_in.get(name, ()):
                edges.add((key, target))
    return edges


# Where a quoted include is looked for after the including file's own folder.
INCLUDE_FOLDERS = ["", "base", "arch"]


def include_edges(runtime):
    files, edges = set(), set()
    for folder, _, names in os.walk(runtime):
        for name in names:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, runtime)
            key = file_key(rel)
            files.add(key)
            with open(path, encoding="utf-8") as source:
                for line in source:
                    m = re.match(r'\s*#\s*include\s+"([^"]+)"', line)
                    if not m:
                        continue
                    # A quoted include finds the folder's own file first.
                    places = [os.path.join(os.path.dirname(rel), m.group(1))]
                    places += [os.path.join(f, m.group(1)) for f in INCLUDE_FOLDERS]
                    found = [p for p in places if os.path.exists(os.path.join(runtime, p))]
                    edges.add((rel, os.path.normpath(found[0] if found else m.group(1))))
    return files, edges


def check(build, runtime):
    problems = []
    objects, library_of = runtime_objects(build)
    calls = call_edges(objects)
    layers, unknown = layer_table(objects)
    problems += [f"{key}: no layer in the table of {sys.argv[0]}" for key in unknown]
    if not unknown:
        problems += ["call: " + p for p in find_violations(layers, calls)]

    _, includes = include_edges(runtime)
    headers = {p for edge in includes for p in edge}
    layers, unknown = layer_table({file_key(p) for p in headers})
    problems += [f"{key}: no layer in the table of {sys.argv[0]}" for key in unknown]
    if not unknown:
        # Every file is its own node here: a header and its source are not one.
        node_layer = {p: layers[file_key(p)] for p in headers}
        problems += ["include: " + p for p in find_violations(node_layer, includes)]

    libraries, uses = library_uses(build)
    unplaced = sorted(set(libraries) - set(LIBRARY_RANK))
    problems += [f"library {name}: no place in the link order of {sys.argv[0]}" for name in unplaced]
    problems += ["library: " + p for p in misplaced(library_of)]
    if not unplaced:
        problems += ["library: " + p for p in find_library_violations(LIBRARY_RANK, REPLACEABLE, uses)]
    return problems, len(objects), len(calls), len(includes), len(libraries)


def self_test():
    layer_of = {"text": 0, "host": 2, "output": 4, "text_input": 4, "read_int": 4}
    clean = {("output", "host"), ("host", "text"), ("read_int", "text_input")}
    assert find_violations(layer_of, clean) == [], "a clean graph was refused"
    upward = clean | {("host", "output")}
    assert any("a layer above" in p for p in find_violations(layer_of, upward)), "an upward call passed"
    circle = clean | {("text_input", "read_int")}
    assert any("circle" in p for p in find_violations(layer_of, circle)), "a circle passed"

    rank = {"top": 0, "system": 1, "base": 2}
    replaceable = {"system": PLATFORM_NAMES}
    uses = {("top", "system"): {"platform_read", "_Z21install_fault_handlerPFvRK11CaughtFaultE"},
            ("top", "base"): {"_Z9text_fromPKc"}, ("system", "base"): {"code_page_850"},
            ("base", "base"): {"_Z9text_fromPKc"}}
    assert find_library_violations(rank, replaceable, uses) == [], "clean libraries were refused"
    back = dict(uses)
    back[("base", "top")] = {"_Z8host_end10ProgramEnd"}
    found = find_library_violations(rank, replaceable, back)
    assert any("puts before it" in p for p in found), "a use of a library linked earlier passed"
    assert any("circle between libraries" in p for p in found), "a circle between libraries passed"
    hidden = dict(uses)
    hidden[("top", "system")] = uses[("top", "system")] | {"_Z14anonymous_filev"}
    found = find_library_violations(rank, replaceable, hidden)
    assert any("beyond the names" in p and "anonymous_file" in p for p in found), "a hidden system name passed"
    assert misplaced({"base/text": "checkrt_base", "termination": "checkrt_portable"}) == [], "files in place were refused"
    assert misplaced({"text": "checkrt_base"}), "a file outside its library's folder passed"
    print("check_layers: the self-test finds an upward call, a circle of files, a circle between libraries, "
          "a hidden use of the system library and a file outside its library's folder")


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    runtime = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runtime")
    problems, objects, calls, includes, libraries = check(sys.argv[1], os.path.normpath(runtime))
    for p in problems:
        print("check_layers:", p)
    if problems:
        sys.exit(1)
    print(f"check_layers: {objects} objects, {calls} calls between them, {includes} includes "
          f"and {libraries} libraries in link order go one way")


if __name__ == "__main__":
    main()
