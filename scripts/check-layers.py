#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own.

    scripts/check-layers.py [SOURCE_DIR]

Every #include "..." of the files under the folders named in LAYERS is held against the one
table below; tests/ and bench/ may include anything. The core (runtime, contracts, service and
presenter), what the toolkits share in gui/, the composition root in gui/program/ and the runner
model also include no toolkit and no platform header: their <...> includes are the standard
library's, and only the platform seams of runtime/ and the child run's test framework name more.
"""
import re
import sys
from pathlib import Path

CONTRACTS = ["calculator/*IntfU.h", "calculator/TriadWindow.h", "calculator/ViewLibrary.h"]

# Who may include what, the first matching file pattern deciding. In a pattern "*" stands for any
# characters but "/"; an include written without a folder is read as one of the file's own folder.
LAYERS = [
    ("runtime/*", ["runtime/*"]),
    ("common/*", ["runtime/*", "common/*"]),
    ("calculator/*", ["runtime/*", "common/*", "calculator/*"]),
    # The composition root puts a view library together with the presenter and the service: it
    # alone names their implementations, and only the programs name it.
    ("gui/program/*", ["runtime/*", "common/*", "calculator/*"]),
    ("gui/*/Quenby.cpp", ["runtime/*", "common/*", *CONTRACTS, "gui/*", "gui/program/*", "gui/{toolkit}/*"]),
    # A toolkit's window library, which every window of that toolkit uses, names no calculator.
    ("gui/*/support/*", ["runtime/*", "gui/*", "gui/{toolkit}/support/*"]),
    ("gui/*/*", ["runtime/*", "common/*", *CONTRACTS, "gui/*", "gui/{toolkit}/*", "gui/{toolkit}/support/*",
                 "ui_*.h"]),
    # What the toolkits' widget adapters share.
    ("gui/*", ["runtime/*", "common/*", *CONTRACTS, "gui/*"]),
    ("verification/MockPack/*", ["runtime/*", "verification/MockPack/*"]),
    ("verification/MockObjects/*",
     ["runtime/*", "common/*", *CONTRACTS, "verification/MockPack/*", "verification/MockObjects/*"]),
    ("verification/QuenbyTests.cpp", ["runtime/*", "common/*", "calculator/*", "verification/*"]),
    # What every runner window shares; the child's side of a run reports through the suites' checks
    # and takes the runners' settings.
    ("verification/RunnerModel/*", ["runtime/*", "verification/RunnerModel/*", "verification/Checks.h",
                                    "verification/RunnerSettings.h"]),
    # A runner window draws the runner model with its toolkit, through the toolkit's window library
    # alone: it names no calculator view.
    ("verification/*/*", ["runtime/*", "common/*", "verification/*", "verification/RunnerModel/*",
                          "verification/{toolkit}/*", "gui/{toolkit}/support/*", "ui_*.h"]),
    # The presenter suite reads the calculator's operators, which every presenter lists.
    ("verification/*", ["runtime/*", "common/*", *CONTRACTS, "calculator/CalculatorOperators.h", "verification/*",
                        "verification/MockPack/*", "verification/MockObjects/*"]),
]

# What the toolkits share in gui/, the composition root and the runner model are held to the
# same: they name no toolkit either.
CORE = ["runtime/*", "common/*", "calculator/*", "gui/*", "gui/program/*", "verification/RunnerModel/*"]
# The platform seams, the compiler's own demangler and the child run's test framework are the
# core's only other headers.
CORE_SYSTEM_EXCEPTIONS = {"runtime/Platform*.cpp": "*", "runtime/ClassName.cpp": "cxxabi.h",
                          "verification/RunnerModel/Child*": "gtest/gtest.h"}

# The standard library's headers are lower-case names without a dot or a slash (<QString>,
# <windows.h> and <gtest/gtest.h> are not).
STANDARD_HEADER = re.compile(r"[a-z0-9_]+\Z")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def pattern(text, toolkit=""):
    expression = re.escape(text.replace("{toolkit}", toolkit)).replace(r"\*", "[^/]*")
    return re.compile(expression + r"\Z")


def matches(patterns, path, toolkit=""):
    return any(pattern(p, toolkit).match(path) for p in patterns)


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent)
    findings = []
    checked = 0
    files = [file for top in ("runtime", "common", "calculator", "gui", "verification")
             for file in sorted((root / top).glob("**/*")) if file.suffix in (".h", ".cpp")]
    for file in files:
        relative = file.relative_to(root).as_posix()
        rule = next((allowed for files, allowed in LAYERS if pattern(files).match(relative)), None)
        if rule is None:
            findings.append(f"{relative}: no layer in the table holds this file")
            continue
        checked += 1
        parts = relative.split("/")
        toolkit = parts[1] if len(parts) > 2 else ""
        folder = "/".join(parts[:-1])
        core = matches(CORE, relative)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            found = INCLUDE.match(line)
            if not found:
                continue
            kind, name = found.groups()
            if kind == '"':
                target = name if "/" in name or name.startswith("ui_") else f"{folder}/{name}"
                if not matches(rule, target, toolkit):
                    findings.append(f"{relative}:{number}: includes {name}, a layer it may not see")
            elif core and not STANDARD_HEADER.match(name):
                allowed = [header for files, header in CORE_SYSTEM_EXCEPTIONS.items() if pattern(files).match(relative)]
                if not any(header in ("*", name) for header in allowed):
                    findings.append(f"{relative}:{number}: includes <{name}>, no standard header, in toolkit-free code")
    for finding in findings:
        print(finding)
    print(f"layers: {checked} files, {len(findings)} findings")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
