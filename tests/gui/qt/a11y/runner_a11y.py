#!/usr/bin/python3
"""Drives the Qt runner window of the verification program through AT-SPI, as a screen reader
user does, with real keys: Space on the focused Run All, and on Run Failed after a run whose tests
failed, runs; the focus is on that button again when the run ends, and the report says how the run
went, in words too when every test passed. The window manager cannot make the window smaller than
designed. Meant to run in a private D-Bus session on X11 (Xvfb with a window manager), see
run-a11y.sh.

    runner_a11y.py QUENBYTESTS BROKEN_QUENBYTESTS
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from quenby_a11y import TChecks, find, key, text_of, until

KEY_SPACE = 0x20


def state(accessible, which):
    return accessible.getState().contains(which)


class TRunner:
    """One runner window as the accessibility tree shows it."""

    def __init__(self, program):
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.process = subprocess.Popen([program], env=environment)
        name = os.path.basename(program)
        app = until(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == name), None),
                    f"{name} on the accessibility bus")
        self.frame = until(lambda: app[0] if app.childCount > 0 else None, "the runner window")
        until(lambda: state(self.frame, pyatspi.STATE_ACTIVE), "the runner window to be active")
        self.run_all = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Run All")
        self.run_failed = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Run Failed")
        self.stop = find(self.frame, pyatspi.ROLE_PUSH_BUTTON, "Stop")
        self.report = find(self.frame, pyatspi.ROLE_TEXT, "Failures")
        self.counts = pyatspi.findDescendant(
            self.frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("Tests: "))

    def listed(self):
        return int(re.match(r"Tests: (\d+) ", self.counts.name).group(1))

    def space_on(self, button, tests):
        """Space on the focused button; waits until the run of that many tests has ended."""
        button.queryComponent().grabFocus()
        until(lambda: state(button, pyatspi.STATE_FOCUSED), f"the focus on {button.name}")
        key(KEY_SPACE)
        until(lambda: self.counts.name.startswith(f"Tests: {tests}    Run: {tests} ")
              and state(self.run_all, pyatspi.STATE_SENSITIVE) and not state(self.stop, pyatspi.STATE_SENSITIVE),
              f"the run of {tests} tests to end", timeout=120)

    def focused(self):
        """The name of the button or text that has the focus (a tree's current item says it is
        focused whether or not the tree is)."""
        found = pyatspi.findDescendant(
            self.frame, lambda a: a.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT)
            and state(a, pyatspi.STATE_FOCUSED))
        return found.name if found is not None else None

    def shrunk_to(self, width, height):
        """The window's size after the window manager was asked to make it width x height."""
        window = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^QuenbyTests$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowsize", window, str(width), str(height)], check=True)
        time.sleep(1)
        return list(self.frame.queryComponent().getSize())

    def close(self):
        self.process.kill()
        self.process.wait()


def main(passing, failing):
    checks = TChecks()
    runner = TRunner(passing)
    try:
        tests = runner.listed()
        runner.space_on(runner.run_all, tests)
        checks.expect("after Space on Run All, the focus is on", runner.focused(), "Run All")
        checks.expect("the report of a run in which every test passed reads", text_of(runner.report),
                      f"All {tests} tests passed.")
        checks.expect("made as small as 300x200, the window keeps its designed size", runner.shrunk_to(300, 200),
                      [640, 560])
    finally:
        runner.close()

    runner = TRunner(failing)
    try:
        tests = runner.listed()
        runner.space_on(runner.run_all, tests)
        checks.expect("after Space on Run All over failing tests, the focus is on", runner.focused(), "Run All")
        checks.expect("the report names a failed test", "TestDoSum: failed" in text_of(runner.report), True)
        runner.space_on(runner.run_failed, 2)
        checks.expect("after Space on Run Failed whose tests fail again, the focus is on", runner.focused(),
                      "Run Failed")
        checks.expect("and Run Failed can be pressed again", state(runner.run_failed, pyatspi.STATE_SENSITIVE), True)
    finally:
        runner.close()
    print(f"runner a11y: {checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
