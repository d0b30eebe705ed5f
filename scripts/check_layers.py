#!/usr/bin/env python3
"""Checks that the runtime's files call and include one way only.

Every file of runtime/ has a layer (the table below). A file may call and
include files of a lower layer or of its own; within a layer no files may
form a circle. The calls are read from the built objects with nm (what each
object leaves undefined and which other object defines it), the includes from
the sources.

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
    ("base", ["text", "byte_classes", "code_page_850", "command_line", "decimal", "fault_numbers",
              "fpu_settings", "x86_instruction"]),
    ("platform", ["platform", "read_ahead", "compact_spill", "address_map", "call_walk",
                  "terminal_text"]),
    ("host", ["host"]),
    ("status", ["io_status"]),
    ("input and output", ["text_input", "buffered_reads", "input_buffer", "read_int", "read_text",
                          "seek_eof", "seek_eoln", "skip_line", "parse_int", "output", "arguments"]),
    ("report", ["error_report", "fault_handler"]),
    ("termination", ["termination"]),
    ("judging", ["judging"]),
    ("the whole runtime", ["checkrt"]),
]
LAYER_OF = {name: rank for rank, (_, names) in enumerate(LAYERS) for name in names}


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


def call_edges(build):
    objects = {}
    top = os.path.join(build, "runtime", "CMakeFiles")
    for library in sorted(os.listdir(top)):
        if not (library.startswith("checkrt") and library.endswith(".dir")):
            continue
        root = os.path.join(top, library)
        for folder, _, files in os.walk(root):
            for f in files:
                if f.endswith((".o", ".obj")):
                    path = os.path.join(folder, f)
                    objects[file_key(os.path.relpath(path, root))] = path
    if not objects:
        sys.exit(f"check_layers: no runtime objects under {top}")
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
    return set(objects), edges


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
                    here = os.path.join(os.path.dirname(rel), m.group(1))
                    target = here if os.path.exists(os.path.join(runtime, here)) else m.group(1)
                    edges.add((rel, os.path.normpath(target)))
    return files, edges


def check(build, runtime):
    problems = []
    objects, calls = call_edges(build)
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
    return problems, len(objects), len(calls), len(includes)


def self_test():
    layer_of = {"text": 0, "host": 2, "output": 4, "text_input": 4, "read_int": 4}
    clean = {("output", "host"), ("host", "text"), ("read_int", "text_input")}
    assert find_violations(layer_of, clean) == [], "a clean graph was refused"
    upward = clean | {("host", "output")}
    assert any("a layer above" in p for p in find_violations(layer_of, upward)), "an upward call passed"
    circle = clean | {("text_input", "read_int")}
    assert any("circle" in p for p in find_violations(layer_of, circle)), "a circle passed"
    print("check_layers: the self-test finds an upward call and a circle")


def main():
    if sys.argv[1:] == ["--self-test"]:
        self_test()
        return
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    runtime = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "runtime")
    problems, objects, calls, includes = check(sys.argv[1], os.path.normpath(runtime))
    for p in problems:
        print("check_layers:", p)
    if problems:
        sys.exit(1)
    print(f"check_layers: {objects} objects, {calls} calls between them and {includes} includes go one way")


if __name__ == "__main__":
    main()
