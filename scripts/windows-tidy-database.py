#!/usr/bin/env python3
"""The compile database clang-tidy reads for the sources only the Windows build compiles.

    windows-tidy-database.py BUILD_DATABASE SOURCE_ROOT OUT_DATABASE

Keeps, from the mingw-w64 build's database, our .cpp files in win32/ folders, those named Win32
and those with a _WIN32 branch; writes them for clang as the mingw g++ builds them: its target,
its own C++ library headers in place of the host's, and without the code-layout flag clang lacks.
Prints the kept files, one a line, once the database is written.
"""
import json
import os
import re
import shlex
import subprocess
import sys

# g++ options that clang refuses; they change only where code is placed, not what it means.
GCC_ONLY = {"-fno-reorder-blocks-and-partition"}


def windows_only(path, relative):
    if "/win32/" in "/" + relative or "Win32" in os.path.basename(path):
        return True
    with open(path, encoding="utf-8") as source:
        return "_WIN32" in source.read()


def compiler_flags(compiler):
    """--target and the C++ library folders of the given g++, asked of the g++ itself."""
    target = subprocess.run([compiler, "-dumpmachine"], capture_output=True, text=True,
                            check=True).stdout.strip()
    search = subprocess.run([compiler, "-E", "-x", "c++", "-", "-v"], stdin=subprocess.DEVNULL,
                            capture_output=True, text=True, check=True).stderr
    listed = re.search(r"#include <\.\.\.> search starts here:\n(.*?)\nEnd of search list", search, re.S)
    folders = [line.strip() for line in listed.group(1).splitlines() if "/c++" in line]
    if not folders:
        sys.exit(f"{compiler} names no C++ library headers")
    return ["--target=" + target, "-nostdinc++"] + [f"-isystem{folder}" for folder in folders]


def main():
    database, root, out = sys.argv[1:4]
    root = os.path.realpath(root) + os.sep
    kept = []
    for entry in json.load(open(database, encoding="utf-8")):
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = path[len(root):]
        if not path.startswith(root) or relative.startswith("build" + os.sep) or not path.endswith(".cpp"):
            continue
        if windows_only(path, relative):
            entry["arguments"] = entry.get("arguments") or shlex.split(entry.pop("command"))
            kept.append(entry)
    if not kept:
        sys.exit(f"{database} has no Windows-only source")
    extra = compiler_flags(kept[0]["arguments"][0])
    for entry in kept:
        arguments = [a for a in entry["arguments"][1:] if a not in GCC_ONLY]
        entry["arguments"] = ["clang++"] + extra + arguments
    with open(out, "w", encoding="utf-8") as written:
        json.dump(kept, written, indent=1)
    for entry in kept:
        print(os.path.realpath(os.path.join(entry["directory"], entry["file"])))


main()
