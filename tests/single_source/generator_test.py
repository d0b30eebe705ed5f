#!/usr/bin/env python3
"""The joining of translation units by packaging/single_source.py, on small
programs made here: the joined file must behave as the separately compiled
files do (compiled with the C++ compiler given, or c++), and the clashes
that cannot be resolved must stop the generator."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "packaging"))
import single_source  # noqa: E402

COMPILER = os.environ.get("CXX", "c++")

# a.cpp comes after b.cpp: joined as they are, a's call helper(1) would
# find b's helper(int) beside its own helper(long), and b would see a
# macro of main.cpp's that names one of its functions.
PROGRAM = {
    "shared.h": '#pragma once\nint from_a();\nint from_b();\nint width();\nint on_platform();\n',
    "main.cpp": '#include "shared.h"\n#define width() 1000\n'
                'int main() { return from_a() + from_b() + width() - 1000 + on_platform(); }\n',
    "b.cpp": '#include "shared.h"\nnamespace {\nint helper(int) { return 2; }\nconstexpr int limit = 3;\n}\n'
             'int from_b() { return helper(1) * 10 + limit; }\nint width() { return 100; }\n',
    "a.cpp": '#include "shared.h"\nnamespace {\nint helper(long) { return 1; }\n'
             'constexpr int limit = 40;\n}\nint from_a() { return helper(1) + limit; }\n',
    "posix.cpp": '#include "shared.h"\nnamespace { int which() { return 0; } }\n'
                 'int on_platform() { return which(); }\n',
    "windows.cpp": '#include "shared.h"\nnamespace { int which() { return 50; } }\n'
                   'int on_platform() { return which(); }\n',
}
# 41 (a) + 23 (b) + the platform's part; main's macro gives 1000 in main
EXPECTED_POSIX = 41 + 23
EXPECTED_WINDOWS = EXPECTED_POSIX + 50


def write(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def source_list(folder, sources, defines=""):
    return [single_source.Source(os.path.join(folder, s), [folder]) for s in sources] if not defines else None


def compile_and_run(folder, text, *flags):
    path = os.path.join(folder, "joined.cpp")
    with open(path, "w") as f:
        f.write(text)
    program = os.path.join(folder, "joined")
    subprocess.run([COMPILER, "-std=c++20", "-Wall", "-Wextra", "-Werror", *flags, path, "-o", program],
                   check=True, capture_output=True)
    return subprocess.run([program]).returncode


class JoinedProgram(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="single-source-test-")
        write(self.folder, PROGRAM)

    def lists(self, common, posix=("posix.cpp",), windows=("windows.cpp",)):
        make = lambda names: [single_source.Source(os.path.join(self.folder, n), [self.folder]) for n in names]
        return {"posix": make(list(common) + list(posix)), "windows": make(list(common) + list(windows))}

    def test_separate_files_compile_as_they_are(self):
        # the fixture itself: each file alone, linked, gives the expected code
        files = [os.path.join(self.folder, n) for n in ("main.cpp", "b.cpp", "a.cpp", "posix.cpp")]
        program = os.path.join(self.folder, "separate")
        subprocess.run([COMPILER, "-std=c++20", *files, "-o", program], check=True)
        self.assertEqual(subprocess.run([program]).returncode, EXPECTED_POSIX)

    def test_joined_file_behaves_as_the_separate_files_on_each_platform(self):
        text, read = single_source.generate("test/joined", self.lists(["main.cpp", "b.cpp", "a.cpp"]), self.folder)
        self.assertEqual(compile_and_run(self.folder, text), EXPECTED_POSIX)
        # the Windows half, without the system's headers (the fixture has none)
        self.assertEqual(compile_and_run(self.folder, text, "-D_WIN32"), EXPECTED_WINDOWS)
        self.assertIn(os.path.join(self.folder, "shared.h"), read)
        self.assertEqual(text.count("int from_a();"), 1, "a header is inlined once")

    def test_platform_files_come_after_the_common_ones(self):
        lists = self.lists(["main.cpp", "b.cpp"], posix=("posix.cpp", "a.cpp"), windows=("windows.cpp", "a.cpp"))
        text, _ = single_source.generate("test/joined", lists, self.folder)
        self.assertLess(text.index("// ==== a.cpp"), text.index("// ==== posix.cpp"))
        self.assertLess(text.index("// ==== posix.cpp"), text.index("#ifndef _WIN32\n"))
        self.assertEqual(compile_and_run(self.folder, text), EXPECTED_POSIX)

    def test_one_platform_only(self):
        lists = {"posix": self.lists(["main.cpp", "b.cpp", "a.cpp"])["posix"]}
        text, _ = single_source.generate("test/joined", lists, self.folder)
        self.assertEqual(compile_and_run(self.folder, text), EXPECTED_POSIX)
        with self.assertRaises(subprocess.CalledProcessError):
            compile_and_run(self.folder, text, "-D_WIN32")

    def test_clashes_that_renaming_cannot_resolve(self):
        cases = [
            ("using namespace", {"c.cpp": "namespace n { int k; }\nusing namespace n;\nint f() { return k; }\n"},
             "using namespace"),
            ("a name of its own that its header declares",
             {"d.h": "#pragma once\nint twice(int);\n",
              "c.cpp": '#include "d.h"\nnamespace { int twice(long v) { return 2 * v; } }\n'
                       "int g() { return twice(2L); }\n"},
             "twice"),
            ("a header's macro used where the header is not included",
             {"m.h": "#pragma once\n#define LIMIT 3\n",
              "c.cpp": '#include "m.h"\nint h() { return LIMIT; }\n',
              "e.cpp": "int LIMIT_of() { return 0; }\nint LIMIT = 4;\n"},
             "LIMIT"),
        ]
        for title, files, word in cases:
            with self.subTest(title):
                write(self.folder, files)
                sources = [n for n in files if n.endswith(".cpp")]
                lists = {"posix": [single_source.Source(os.path.join(self.folder, n), [self.folder])
                                   for n in sources]}
                with self.assertRaises(single_source.Failure) as raised:
                    single_source.generate("test/clash", lists, self.folder)
                self.assertIn(word, str(raised.exception))

    def test_list_with_compile_definitions_is_refused(self):
        path = os.path.join(self.folder, "x.list")
        with open(path, "w") as f:
            f.write(f"program kit/x\ntarget x_parts\ndir {self.folder}\ninclude {self.folder}\n"
                    "define FUZZ_JURY=1\nsource a.cpp\n")
        with self.assertRaises(single_source.Failure):
            single_source.read_list(path)


class Declarations(unittest.TestCase):
    def names(self, text):
        found = single_source.declarations(single_source.tokens(text), True)
        return found.names, found.local

    def test_namespace_scope_names(self):
        cases = [
            ("namespace {\nvoid* const* main_frame;\nconstexpr int frames = 9;\n"
             "struct Line { int length; void text(const char* s) { length = 0; } };\n"
             "[[noreturn]] __attribute__((noinline)) int walk(void* const* frame, int limit) { return limit; }\n}\n",
             {"main_frame": "unnamed", "frames": "unnamed", "Line": "unnamed", "walk": "unnamed"}),
            ("namespace pathcheck {\nnamespace {\nenum Side { left, right };\n"
             "constexpr Fault faults[] = {{1, 2}, {3, 4}};\n}\nint run_count;\n}\n",
             {"Side": "unnamed", "left": "unnamed", "right": "unnamed", "faults": "unnamed"}),
            ("static int calls = 0;\nconstexpr char start[] = \"x{\";\nconst uint16_t table[4] = {1};\n"
             "extern const int shared;\nint plain(int a);\nconst char* name(int a) { return \"\"; }\n",
             {"calls": "internal", "start": "internal", "table": "internal"}),
        ]
        for text, local in cases:
            with self.subTest(text[:30]):
                names, found = self.names(text)
                self.assertEqual(found, local)
                self.assertTrue(set(local) <= names)
        names, _ = self.names("int plain(int a);\nextern const int shared;\nstruct Gap { int inner; };\n")
        self.assertEqual(names, {"plain", "shared", "Gap"})


if __name__ == "__main__":
    unittest.main()
