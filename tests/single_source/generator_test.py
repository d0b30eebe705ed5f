#!/usr/bin/env python3
"""The joining of translation units by packaging/single_source.py, on small
programs made here: the joined file, made from a list of sources as the
build writes it, must behave as the separately compiled files do (compiled
with the C++ compiler given, or c++), and a list that cannot be joined
must stop the generator."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "packaging"))
import single_source  # noqa: E402

COMPILER = os.environ.get("CXX", "c++")

# main.cpp comes before b.cpp: joined as they are, b would see a macro of
# main.cpp's that names one of its functions, were it not undefined at the
# end of main.cpp. The two systems' files share a name, as they may.
PROGRAM = {
    "lib/shared.h": '#pragma once\nint from_a();\nint from_b();\nint width();\nint on_platform();\n',
    "main.cpp": '#include "shared.h"\n#define width() 1000\n'
                'int main() { return from_a() + from_b() + width() - 1000 + on_platform(); }\n',
    "lib/b.cpp": '#include "shared.h"\nnamespace {\nint b_part() { return 2; }\nconstexpr int b_limit = 3;\n}\n'
                 'int from_b() { return b_part() * 10 + b_limit; }\nint width() { return 100; }\n',
    "lib/a.cpp": '#include "shared.h"\nnamespace {\nint a_part() { return 1; }\n'
                 'constexpr int a_limit = 40;\n}\nint from_a() { return a_part() + a_limit; }\n',
    "lib/posix/platform.cpp": '#include "shared.h"\nnamespace { int which() { return 0; } }\n'
                              'int on_platform() { return which(); }\n',
    "lib/windows/platform.cpp": '#include "shared.h"\nnamespace { int which() { return 50; } }\n'
                                'int on_platform() { return which(); }\n',
}
# 41 (a) + 23 (b) + the platform's part; main's macro gives 1000 in main
EXPECTED_POSIX = 41 + 23
EXPECTED_WINDOWS = EXPECTED_POSIX + 50

# The program links the system's libraries before the common one, which
# both of them link too.
LIST = """program main all
source {f}/main.cpp
links lib_posix
links lib_windows
links lib
library lib_posix posix
source {f}/lib/posix/platform.cpp
links lib
library lib_windows windows
source {f}/lib/windows/platform.cpp
links lib
library lib all
include {f}/lib
source {f}/lib/shared.h
source {f}/lib/b.cpp
source {f}/lib/a.cpp
"""


def write(folder, files):
    for name, text in files.items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)


def compile_and_run(folder, text, *flags):
    path = os.path.join(folder, "joined.cpp")
    with open(path, "w") as f:
        f.write(text)
    program = os.path.join(folder, "joined")
    subprocess.run([COMPILER, "-std=c++17", "-Wall", "-Wextra", "-Werror", *flags, path, "-o", program],
                   check=True, capture_output=True)
    return subprocess.run([program]).returncode


class JoinedProgram(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="single-source-test-")
        write(self.folder, PROGRAM)
        write(self.folder, {"sources.list": LIST.format(f=self.folder)})

    def join(self, platforms, target="main"):
        units = single_source.read_list(os.path.join(self.folder, "sources.list"))
        files, folders = single_source.program_files(units, target, platforms)
        return single_source.generate("test/joined", files, folders, platforms, self.folder)

    def test_separate_files_compile_as_they_are(self):
        # the fixture itself: each file alone, linked, gives the expected code
        files = [os.path.join(self.folder, n) for n in ("main.cpp", "lib/b.cpp", "lib/a.cpp", "lib/posix/platform.cpp")]
        program = os.path.join(self.folder, "separate")
        subprocess.run([COMPILER, "-std=c++17", "-I", os.path.join(self.folder, "lib"), *files, "-o", program],
                       check=True)
        self.assertEqual(subprocess.run([program]).returncode, EXPECTED_POSIX)

    def test_joined_file_behaves_as_the_separate_files_on_each_platform(self):
        text, read = self.join(["posix", "windows"])
        self.assertEqual(compile_and_run(self.folder, text), EXPECTED_POSIX)
        # the Windows half, without the system's headers (the fixture has none)
        self.assertEqual(compile_and_run(self.folder, text, "-D_WIN32"), EXPECTED_WINDOWS)
        self.assertIn(os.path.join(self.folder, "lib", "shared.h"), read)
        self.assertEqual(text.count("int from_a();"), 1, "a header is inlined once")
        # the common files in link order, then each system's behind its guard
        order = [text.index(f"// ==== {name}\n") for name in
                 ("main.cpp", "lib/b.cpp", "lib/a.cpp", "lib/posix/platform.cpp", "lib/windows/platform.cpp")]
        self.assertEqual(order, sorted(order))
        self.assertIn("// ==== lib/posix/platform.cpp\n#ifndef _WIN32\n", text)
        self.assertIn("// ==== lib/windows/platform.cpp\n#ifdef _WIN32\n", text)

    def test_one_platform_only(self):
        text, _ = self.join(["posix"])
        self.assertNotIn("windows/platform.cpp", text)
        self.assertEqual(compile_and_run(self.folder, text), EXPECTED_POSIX)
        with self.assertRaises(subprocess.CalledProcessError):
            compile_and_run(self.folder, text, "-D_WIN32")

    def test_lists_that_cannot_be_joined(self):
        cases = [
            ("a link to no library of the list", {"sources.list": "program p all\nlinks nowhere\n"}, "nowhere"),
            ("a header in two include folders",
             {"one/twice.h": "", "two/twice.h": "", "p.cpp": '#include "twice.h"\n',
              "sources.list": f"program p all\nsource {self.folder}/p.cpp\ninclude {self.folder}/one\n"
                              f"include {self.folder}/two\n"},
             "twice.h"),
            ("a header that is nowhere",
             {"p.cpp": '#include "nowhere.h"\n', "sources.list": f"program p all\nsource {self.folder}/p.cpp\n"},
             "nowhere.h"),
            ("a circle of links", {"sources.list": "program p all\nlinks q\nlibrary q all\nlinks q\n"}, "itself"),
        ]
        for title, files, word in cases:
            with self.subTest(title):
                write(self.folder, files)
                with self.assertRaises(single_source.Failure) as raised:
                    self.join(["posix", "windows"], target="p")
                self.assertIn(word, str(raised.exception))


if __name__ == "__main__":
    unittest.main()
