#!/usr/bin/env python3
"""Compiles every single-file source of a build the way the grading systems
compile a checker from source, each alone in an empty folder, and runs the
front ends' tables and the programs' end-to-end tables on the results: on
Linux for each Linux compiler, and the Windows compiles, 64-bit and 32-bit,
under wine.

    python3 tests/single_source/run.py BUILD_FOLDER [--compilers NAME,...]

BUILD_FOLDER is a Linux build of the kit (its targets single_sources and
single_sources_probes are built first). The programs are compiled into
BUILD_FOLDER/single_sources/check/COMPILER/bin/, laid out as the build's own
bin/: bin/SYSTEM/CHECKER for the front ends, bin/PROGRAM for the kit's
programs. The test-only probes, which fault and end on purpose, get files
of their own beside the others, so that the tables' runs of them test the
fault handler and the runtime-error report of a joined file too.
"""

import argparse
import concurrent.futures
import glob
import os
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# name: (command before the source, command after it, platform). The files
# are C++17: the -std=c++17 lines hold them to it, with the warnings on
# (-Wpedantic too, without which both compilers take a C++20 designated
# initializer at -std=c++17 in silence).
COMPILERS = {
    "g++": (["g++", "-std=c++20", "-O2"], [], "posix"),
    "g++-c++17": (["g++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Wpedantic"], [], "posix"),
    # as problemtools (Kattis) compiles a C++ validator
    "g++-problemtools": (["g++", "-g", "-O2", "-std=gnu++23", "-static"],
                         ["-lrt", "-Wl,--whole-archive", "-lpthread", "-Wl,--no-whole-archive"], "posix"),
    "clang++": (["clang++", "-std=c++20", "-O2"], [], "posix"),
    "clang++-c++17": (["clang++", "-std=c++17", "-O2", "-Wall", "-Wextra", "-Wpedantic"], [], "posix"),
    "mingw": (["x86_64-w64-mingw32-g++", "-std=c++20", "-O2", "-static"], [], "windows"),
    # 32-bit Windows, run under 32-bit wine
    "mingw-i686": (["i686-w64-mingw32-g++", "-std=c++17", "-O2", "-static"], [], "windows"),
}
LINUX_ONLY_SYSTEMS = {"icpc"}
KIT = "kit"


def sources(build):
    """(system, program, path) of every single-file source of the build."""
    found = []
    for folder in (os.path.join(build, "upload"), os.path.join(build, "single_sources", "probes")):
        for path in sorted(glob.glob(os.path.join(folder, "*", "*.cpp"))):
            system = os.path.basename(os.path.dirname(path))
            found.append((system, os.path.splitext(os.path.basename(path))[0], path))
    return found


def compile_one(compiler, source, output):
    """Compiles `source` alone in an empty folder; returns an error or None.
    A warning fails it too: clang++ takes a newer standard's feature with a
    warning alone, and the files are meant to compile clean."""
    before, after, platform = COMPILERS[compiler]
    with tempfile.TemporaryDirectory(prefix="single-source-") as empty:
        name = os.path.basename(source)
        shutil.copyfile(source, os.path.join(empty, name))
        program = "program.exe" if platform == "windows" else "program"
        done = subprocess.run(before + [name, "-o", program] + after, cwd=empty, capture_output=True, text=True)
        if done.returncode != 0 or done.stderr or done.stdout:
            return f"{compiler} {source}:\n{(done.stdout + done.stderr)[-4000:]}"
        os.makedirs(os.path.dirname(output), exist_ok=True)
        shutil.move(os.path.join(empty, program), output)
    return None


# The programs of the end-to-end tables that have single-file sources (the
# kit's programs, the solvers and the probes); checkview has none.
E2E_PROGRAMS = ["pathcheck", "examcheck", "cellcheck", "speedtest", "rtprobe", "faultprobe",
                "pathsolve", "examsolve", "cellsolve",
                "pathvalid", "examvalid", "cellvalid"]
# The validators' forms, with tables of their own.
VALIDATOR_SYSTEMS = ["icpc", "testlib"]


def runs(compiler, bin_dir, wrapper):
    """The runner's command lines for one compiler's programs."""
    platform = COMPILERS[compiler][2]
    runner = [sys.executable, os.path.join(ROOT, "tests", "e2e", "runner.py"), "--bin-dir", bin_dir]
    systems = ["icpc", "cms", "testlib", "ejudge"]
    if platform == "windows":
        runner += ["--platform", "windows", "--exe-suffix", ".exe", "--wrapper", wrapper]
        systems = [s for s in systems if s not in LINUX_ONLY_SYSTEMS]
    commands = []
    for system in systems:
        commands.append((f"{compiler}: front ends of {system}",
                         runner + ["--programs", "pathcheck,examcheck,cellcheck,faultprobe,rtprobe",
                                   os.path.join(ROOT, "tests", "frontends", "cases", f"{system}.cases")]))
    for system in VALIDATOR_SYSTEMS:
        if platform == "windows" and system in LINUX_ONLY_SYSTEMS:
            continue
        commands.append((f"{compiler}: validators of {system}",
                         runner + ["--programs", "pathvalid,examvalid,cellvalid",
                                   os.path.join(ROOT, "tests", "validators", "cases", f"{system}.cases")]))
    for table in sorted(glob.glob(os.path.join(ROOT, "tests", "e2e", "cases", "*.cases"))):
        commands.append((f"{compiler}: {os.path.basename(table)}",
                         runner + ["--programs", ",".join(E2E_PROGRAMS), table]))
    return commands


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build")
    parser.add_argument("--compilers", type=lambda text: text.split(","), default=list(COMPILERS))
    parser.add_argument("-j", "--jobs", type=int, default=min(8, os.cpu_count() or 1))
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    for name in options.compilers:
        if name not in COMPILERS:
            parser.error(f"unknown compiler {name}; known: {', '.join(COMPILERS)}")
        if shutil.which(COMPILERS[name][0][0]) is None:
            print(f"no {COMPILERS[name][0][0]} on this machine", file=sys.stderr)
            return 1

    subprocess.run(["cmake", "--build", build, "--target", "single_sources", "single_sources_probes"], check=True)
    files = sources(build)
    if not files:
        print(f"no single-file sources in {build}", file=sys.stderr)
        return 1
    check = os.path.join(build, "single_sources", "check")
    shutil.rmtree(check, ignore_errors=True)

    jobs = []
    for compiler in options.compilers:
        platform = COMPILERS[compiler][2]
        bin_dir = os.path.join(check, compiler, "bin")
        for system, program, path in files:
            if platform == "windows" and system in LINUX_ONLY_SYSTEMS:
                continue
            name = program + (".exe" if platform == "windows" else "")
            output = os.path.join(bin_dir, name) if system == KIT else os.path.join(bin_dir, system, name)
            jobs.append((compiler, path, output))
    failures = []
    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        for problem in pool.map(lambda job: compile_one(*job), jobs):
            if problem:
                failures.append(problem)
    print(f"compiled {len(jobs) - len(failures)} of {len(jobs)} files with {', '.join(options.compilers)}")
    if failures:
        print("\n".join(failures), file=sys.stderr)
        return 1

    wrapper = ""
    commands = []
    windows = [c for c in options.compilers if COMPILERS[c][2] == "windows"]
    if windows:
        # The Windows process starter of the end-to-end runner, a test tool
        # of its own, compiled as it is.
        for compiler in windows:
            before, after, _ = COMPILERS[compiler]
            subprocess.run(before + [os.path.join(ROOT, "tests", "programs", "winlaunch.cpp"), "-o",
                                     os.path.join(check, compiler, "bin", "winlaunch.exe")] + after, check=True)
        prefix = os.path.join(check, "wine-prefix")
        wrapper = f"env WINEPREFIX={prefix} {os.path.join(ROOT, 'tests', 'windows', 'wine-run.sh')}"
        subprocess.run(["env", f"WINEPREFIX={prefix}", os.path.join(ROOT, "tests", "windows", "wine-run.sh")],
                       check=True)
    for compiler in options.compilers:
        commands += runs(compiler, os.path.join(check, compiler, "bin"), wrapper)

    def run(command):
        title, line = command
        done = subprocess.run(line, capture_output=True, text=True)
        return title, done.returncode, done.stdout + done.stderr

    failed = []
    try:
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            for title, code, output in pool.map(run, commands):
                last = output.strip().splitlines()[-1:] or [""]
                print(f"{'ok  ' if code == 0 else 'FAIL'} {title}: {last[0]}")
                if code != 0:
                    failed.append(f"== {title}\n{output}")
    finally:
        if windows:
            subprocess.run(["env", f"WINEPREFIX={prefix}", "wineserver", "-k"], capture_output=True)
    if failed:
        print("\n".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
