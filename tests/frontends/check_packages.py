#!/usr/bin/env python3
"""Builds the packages and the upload forms of a build folder and checks
what each holds: the .deb (its files where Debian's policy puts them, the
dependencies that dpkg-shlibdeps finds, front ends that need no shared
library, lintian --pedantic finding no error and no warning that the
overrides do not give a reason for, the doc folder with the copyright
file, the changelog of this version, the README and the upload forms, the
task packages and the single source files as the build made them; the
manual pages refer to one another, and every installed path they name is
in the package), the .tar.gz, and every system's upload zip (the checker
under the name the system runs, executable). Then runs one front end taken
from the .deb alone in an empty folder, as a sandbox does.

With a second folder, a Windows build, its .zip of the .exe files, the
manual pages and the upload forms is made and checked as well.

Usage: check_packages.py BUILD_DIR [WINDOWS_BUILD_DIR]
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import zipfile

PROGRAMS = ["pathcheck", "examcheck", "cellcheck", "speedtest", "checkview"]
PAGES = [(p, "1") for p in PROGRAMS] + [("checkkit-frontends", "7"), ("checkkit-validators", "1"),
                                        ("checkkit-solvers", "1")]
# The validators: programs with one page, linked under each one's name, and
# forms for the systems that run input validators.
VALIDATORS = ["pathvalid", "examvalid", "cellvalid"]
VALIDATOR_SYSTEMS = ["icpc", "testlib"]
# The reference solvers: programs with one page, linked under each one's name.
SOLVERS = ["pathsolve", "examsolve", "cellsolve"]
# The test generators: single source files only.
GENERATORS = ["pathgen", "examgen", "cellgen"]
DOC = "usr/share/doc/checkkit"
# The whole task packages, each system's under PROBLEMS/SYSTEM, and the single
# source files SOURCES/SYSTEM/PROGRAM.cpp (SYSTEM "kit" for the kit's own
# programs): in the build, both lie in upload/SYSTEM/.
PROBLEMS = "usr/share/checkkit/problems"
SOURCES = "usr/share/checkkit/sources"
TASK_PACKAGES = {  # system: FOLDER/NAME of a checker's packages
    "icpc": ["icpc/{}-problem-package.zip", "icpc/{}-problem-package-2023-07.zip"],
    "cms": ["cms/{}-cms-task.zip"],
    "ejudge": ["ejudge/{}-ejudge-problem.zip"],
    # Polygon's files, made where the testlib form is.
    "testlib": ["polygon/{}-polygon.zip"],
}
KIT_SOURCES = ["pathcheck", "examcheck", "cellcheck", "speedtest"] + VALIDATORS + SOLVERS + GENERATORS
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FORMS = {  # system: [(zip tail, path of the checker inside)]
    "icpc": [("domjudge", "run")],
    "cms": [("cms", "checker")],
    "testlib": [("testlib", "check")],
    "ejudge": [("ejudge", "check")],
}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL " + message)


def cache_list(build, name):
    with open(os.path.join(build, "CMakeCache.txt")) as f:
        for line in f:
            if line.startswith(name + ":"):
                value = line.split("=", 1)[1].strip()
                return value.split(";") if value else []
    return []


def run(command, **options):
    return subprocess.run(command, check=True, capture_output=True, **options)


def task_packages(systems, checkers):
    """SYSTEM/NAME.zip of every task package."""
    return {n.format(c) for s in systems for c in checkers for n in TASK_PACKAGES.get(s, [])}


def single_sources(systems, checkers):
    """SYSTEM/PROGRAM.cpp of every program's single source file."""
    files = {f"{s}/{c}.cpp" for s in systems for c in checkers}
    files |= {f"{s}/{v}.cpp" for s in VALIDATOR_SYSTEMS if s in systems for v in VALIDATORS}
    return files | {f"kit/{p}.cpp" for p in KIT_SOURCES}


def expected_files(systems, checkers):
    files = {f"usr/bin/{p}" for p in PROGRAMS}
    files |= {f"usr/share/man/man{k}/{p}.{k}.gz" for p, k in PAGES}
    files |= {f"usr/lib/checkkit/{s}/{c}" for s in systems for c in checkers}
    files |= {f"{DOC}/{f}" for f in ("copyright", "changelog.gz", "README.md.gz")}
    files |= {f"{DOC}/upload/{s}/{c}-{tail}.zip" for s in systems for c in checkers for tail, _ in FORMS[s]}
    files |= {f"usr/bin/{v}" for v in VALIDATORS}
    files |= {f"usr/share/man/man1/{v}.1.gz" for v in VALIDATORS}
    files |= {f"usr/bin/{p}" for p in SOLVERS} | {f"usr/share/man/man1/{p}.1.gz" for p in SOLVERS}
    files |= {f"usr/lib/checkkit/{s}/{v}" for s in VALIDATOR_SYSTEMS if s in systems for v in VALIDATORS}
    files |= {f"{PROBLEMS}/{p}" for p in task_packages(systems, checkers)}
    files |= {f"{SOURCES}/{p}" for p in single_sources(systems, checkers)}
    files.add("usr/share/lintian/overrides/checkkit")
    return files


def check_lintian(deb):
    """lintian --pedantic, every tag shown: an error or a warning fails, and
    so does an override that no longer meets its tag. What the overrides
    cover is left out of the output; the rest is shown."""
    done = subprocess.run(["lintian", "--pedantic", "--allow-root", "-I", "-E", "--tag-display-limit", "0", deb],
                          capture_output=True)
    output = done.stdout.decode()
    print("lintian:\n" + output)
    tags = [line for line in output.splitlines() if re.match(r"[A-Z]: ", line)]
    bad = [t for t in tags if t[0] in "EW" or re.search(r"\b(unused|mismatched)-override\b", t)]
    check(not bad, f"lintian reports {bad}")
    check(done.returncode == 0, f"lintian ended with {done.returncode}: {done.stderr.decode()}")


def check_doc_folder(root, version, build):
    doc = os.path.join(root, DOC)
    with open(os.path.join(doc, "copyright"), encoding="utf-8") as f:
        copyright = f.read()
    check(copyright.startswith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"),
          "the copyright file is not in the machine-readable format")
    check(re.search(r"^Files: \*$", copyright, re.M) and re.search(r"^License: \S", copyright, re.M),
          "the copyright file has no paragraph for every file with its licence")
    changelog = run(["gzip", "-dc", os.path.join(doc, "changelog.gz")]).stdout.decode()
    top = re.match(r"checkkit \(([^)]+)\) ", changelog)
    check(top and top.group(1) == version,
          f"the changelog's latest entry is {top and top.group(1)}, the package's version {version}")
    readme = run(["gzip", "-dc", os.path.join(doc, "README.md.gz")]).stdout
    with open(os.path.join(SOURCE, "README.md"), "rb") as f:
        check(readme == f.read(), "the README in the .deb is not the repository's")
    # Which forms are there is the file list's check; these are the build's.
    for built in glob.glob(os.path.join(build, "upload", "*", "*.zip")):
        shipped = os.path.join(doc, "upload", os.path.relpath(built, os.path.join(build, "upload")))
        if os.path.exists(shipped):
            with open(built, "rb") as a, open(shipped, "rb") as b:
                check(a.read() == b.read(), f"{shipped} is not the build's {built}")


def check_jury_files(root, build, systems, checkers):
    """Every task package and single source file that the build made is
    shipped, as the build made it."""
    upload = os.path.join(build, "upload")
    made_sources = {os.path.relpath(f, upload) for f in glob.glob(os.path.join(upload, "*", "*.cpp"))}
    made_packages = {p for p in task_packages(systems, checkers) if os.path.exists(os.path.join(upload, p))}
    for folder, made in ((SOURCES, made_sources), (PROBLEMS, made_packages)):
        shipped = {os.path.relpath(f, os.path.join(root, folder))
                   for f in glob.glob(os.path.join(root, folder, "*", "*"))}
        check(made <= shipped, f"the build made {sorted(made - shipped)}, which /{folder} lacks")
        for name in made & shipped:
            with open(os.path.join(upload, name), "rb") as a, open(os.path.join(root, folder, name), "rb") as b:
                check(a.read() == b.read(), f"/{folder}/{name} is not the build's upload/{name}")


def check_pages(root):
    """Every manual page is one, its SEE ALSO names all the others, and each
    installed file or folder it names is in the package (SYSTEM, CHECKER,
    NAME and PROGRAM stand for any name)."""
    installed = set()
    for folder, dirs, names in os.walk(root):
        installed |= {"/" + os.path.relpath(os.path.join(folder, n), root) for n in dirs + names}
    for name, section in PAGES:
        path = os.path.join(root, f"usr/share/man/man{section}/{name}.{section}.gz")
        page = run(["gzip", "-dc", path]).stdout.decode("ascii")
        check(re.match(r"(\'\\\" t\n)?\.TH ", page), f"{path} is no manual page")
        for named in set(re.findall(r"/usr/[\w.\\/-]*", page)):
            named = named.split("\\f")[0].replace("\\-", "-").rstrip("./")
            pattern = re.escape(named)
            for placeholder in ("SYSTEM", "CHECKER", "NAME", "PROGRAM"):
                pattern = pattern.replace(placeholder, r"[^/]+")
            check(any(re.fullmatch(pattern, i) for i in installed),
                  f"{name}({section}) names {named}, which the package does not hold")
        see_also = page.split(".SH SEE ALSO", 1)[-1]
        named = set(re.findall(r"^\.BR (\S+) \((\d)\)", see_also.replace("\\-", "-"), re.M))
        missing = set(PAGES) - {(name, section)} - named
        check(not missing, f"{name}({section}) does not refer to {sorted(missing)}")


def check_windows_zip(build):
    systems = cache_list(build, "CHECKKIT_FRONT_END_SYSTEMS")
    checkers = cache_list(build, "CHECKKIT_FRONT_END_CHECKERS")
    check(systems == ["cms", "testlib", "ejudge"], f"Windows front ends of the systems {systems}")
    out = os.path.join(build, "packages")
    shutil.rmtree(out, ignore_errors=True)
    run(["cmake", "--build", build, "--target", "all"])
    run(["cpack", "-G", "ZIP", "-B", out], cwd=build)
    (path,) = glob.glob(os.path.join(out, "*.zip"))
    with zipfile.ZipFile(path) as z:
        names = [n for n in z.namelist() if not n.endswith("/")]
    print("\n".join(names))
    tops = {n.split("/", 1)[0] for n in names}
    check(len(tops) == 1, f"the Windows .zip has the top folders {tops}")
    inner = {n.split("/", 1)[1] for n in names}
    want = {f"bin/{p}.exe" for p in PROGRAMS + VALIDATORS + SOLVERS} | {f"lib/checkkit/{s}/{c}.exe" for s in systems for c in checkers}
    want |= {f"lib/checkkit/testlib/{v}.exe" for v in VALIDATORS}
    # The pages plain; the upload forms of its systems as in the .deb. No task
    # packages and no single source files: the Windows build makes none.
    want |= {f"share/man/man{k}/{p}.{k}" for p, k in PAGES}
    want |= {f"share/doc/checkkit/upload/{s}/{c}-{tail}.zip" for s in systems for c in checkers for tail, _ in FORMS[s]}
    check(inner == want, f"the Windows .zip holds {sorted(inner ^ want)} beyond or short of what it should")


def main():
    build = os.path.abspath(sys.argv[1])
    systems = cache_list(build, "CHECKKIT_FRONT_END_SYSTEMS")
    checkers = cache_list(build, "CHECKKIT_FRONT_END_CHECKERS")
    check(systems == ["icpc", "cms", "testlib", "ejudge"], f"front ends of the systems {systems}")
    check("pathcheck" in checkers, f"front ends of the checkers {checkers}")
    out = os.path.join(build, "packages")
    shutil.rmtree(out, ignore_errors=True)
    run(["cmake", "--build", build, "--target", "all", "upload_forms"])
    run(["cpack", "-G", "DEB;TGZ", "-B", out], cwd=build)
    want = expected_files(systems, checkers)

    # The .deb: exactly these files, the dependencies computed.
    (deb,) = glob.glob(os.path.join(out, "*.deb"))
    listing = run(["dpkg-deb", "-c", deb]).stdout.decode()
    print(listing)
    # A link's line ends in " -> " and its target.
    entries = [line.split(" -> ")[0].split()[-1] for line in listing.splitlines()]
    files = {e[2:] for e in entries if not e.endswith("/")}
    check(files == want, f".deb holds {sorted(files ^ want)} beyond or short of what it should")
    fields = run(["dpkg-deb", "-f", deb, "Package", "Version", "Architecture", "Depends"]).stdout.decode()
    print(fields)
    check_lintian(deb)
    version = re.search(r"^Version: (.*)$", fields, re.M).group(1)
    root = tempfile.mkdtemp(prefix="deb-")
    try:
        run(["dpkg-deb", "-x", deb, root])
        dynamic = []
        for name in files:
            if name.startswith("usr/bin/") or name.startswith("usr/lib/checkkit/"):
                headers = run(["readelf", "-l", os.path.join(root, name)]).stdout
                if b"INTERP" in headers:
                    dynamic.append(name)
        check(not [n for n in dynamic if n.startswith("usr/lib/checkkit/")],
              f"front ends that need a dynamic loader: {dynamic}")
        # The dependencies are dpkg-shlibdeps' findings: the C library for
        # a program linked dynamically, nothing when every one is static.
        depends = re.search(r"^Depends: (.*)$", fields, re.M)
        if dynamic:
            check(depends and re.search(r"libc6 \(>= [0-9.]+\)", depends.group(1)),
                  f"{dynamic} are linked dynamically, but the .deb's dependencies say {depends}")
        else:
            check(depends is None, f"every program is static, but the .deb depends on {depends and depends.group(1)}")
        check_doc_folder(root, version, build)
        check_jury_files(root, build, systems, checkers)
        check_pages(root)
        # A front end alone in a folder with the task's files, as CMS runs it.
        sandbox = tempfile.mkdtemp(prefix="sandbox-")
        try:
            shutil.copy2(os.path.join(root, "usr/lib/checkkit/cms/pathcheck"), os.path.join(sandbox, "checker"))
            for name, data in (("input", b"1\r\n0 0\r\n"), ("correct", b"1\r\n"), ("output", b"1\r\n")):
                with open(os.path.join(sandbox, name), "wb") as f:
                    f.write(data)
            done = subprocess.run(["./checker", "input", "correct", "output"], cwd=sandbox, capture_output=True,
                                  env={})
            check((done.returncode, done.stdout, done.stderr) == (0, b"1.0\n", b"Korras\n"),
                  f"the packaged cms/pathcheck gave {done.returncode} {done.stdout!r} {done.stderr!r}")
        finally:
            shutil.rmtree(sandbox)
    finally:
        shutil.rmtree(root)

    # The .tar.gz: the same files under one top folder.
    (tgz,) = glob.glob(os.path.join(out, "*.tar.gz"))
    with tarfile.open(tgz) as tar:
        names = [m.name for m in tar.getmembers() if m.isfile() or m.issym()]
    print("\n".join(names))
    tops = {n.split("/", 1)[0] for n in names}
    check(len(tops) == 1, f".tar.gz has the top folders {tops}")
    inner = {n.split("/", 1)[1] for n in names}
    want_tgz = {w[4:] for w in want}
    check(inner == want_tgz, f".tar.gz holds {sorted(inner ^ want_tgz)} beyond or short of what it should")

    # The upload forms.
    for system in systems:
        for checker in checkers:
            for tail, path in FORMS[system]:
                zip_path = os.path.join(build, "upload", system, f"{checker}-{tail}.zip")
                if not os.path.exists(zip_path):
                    check(False, f"no {zip_path}")
                    continue
                with zipfile.ZipFile(zip_path) as z:
                    members = {i.filename: i for i in z.infolist() if not i.filename.endswith("/")}
                    print(f"{system}/{checker}-{tail}.zip: {sorted(members)}")
                    check(list(members) == [path], f"{zip_path} holds {sorted(members)}, not {path}")
                    if path in members:
                        mode = members[path].external_attr >> 16
                        check(mode & 0o111 == 0o111, f"{path} in {zip_path} is not executable")
                        built = os.path.join(build, "bin", system, checker)
                        with open(built, "rb") as f:
                            check(z.read(path) == f.read(), f"{path} in {zip_path} is not bin/{system}/{checker}")
    if len(sys.argv) > 2:
        check_windows_zip(os.path.abspath(sys.argv[2]))
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
