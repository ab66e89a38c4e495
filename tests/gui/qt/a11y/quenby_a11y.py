#!/usr/bin/python3
"""Drives the real Quenby through AT-SPI, the way a screen reader user does.

Finds the controls by their accessible names, types with synthesised key presses, reads the
result and the error line back from the accessibility tree, opens a nested triad and closes it
as the desktop's close shortcut does; then, keyboard only, walks the tab order with Tab, reading
the focused object after each key, and presses Button1 with Return and with Enter on the keypad. Meant to run in a private D-Bus session on X11 (Xvfb with
a window manager) or on Wayland (headless weston), see run-a11y.sh.

    quenby_a11y.py QUENBY_BINARY                 on X11: keys through AT-SPI, closing by Alt+F4
    quenby_a11y.py QUENBY_BINARY WAYLAND_PROBE   on Wayland, where AT-SPI cannot synthesise
                                                 input: keys and closing through the compositor
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

def spoken_names():
    """The name a screen reader says for each control, by its name in the window's layout: the
    table every view's tests read (tests/support/spoken-names.tsv)."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "support", "spoken-names.tsv")
    with open(table, encoding="utf-8") as lines:
        rows = [line.rstrip("\r\n").split("\t") for line in lines if line.strip() and not line.startswith("#")]
    return dict(row[:2] for row in rows[1:])


SPOKEN = spoken_names()

KEY_BACKSPACE = 0xFF08
KEY_END = 0xFF57
KEY_TAB = 0xFF09
KEY_RETURN = 0xFF0D
KEY_KP_ENTER = 0xFF8D
KEY_F4 = 0xFFC1
ALT_MASK = 1 << 3


def until(condition, what, timeout=15.0):
    """Polls condition until it holds; its last value is returned."""
    end = time.monotonic() + timeout
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes under us while windows come and go
            value = None
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.1)


def find(root, role, name):
    found = pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)
    if found is None:
        raise AssertionError(f"no {pyatspi.Accessible.getRoleName(root)} child {role} named {name!r}")
    return found


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


def showing(accessible):
    return accessible.getState().contains(pyatspi.STATE_SHOWING)


def press(accessible):
    accessible.queryAction().doAction(0)


# On Wayland, the probe that presses keys in and closes the window with the keyboard focus.
WAYLAND_PROBE = None
KEY_NAMES = {KEY_BACKSPACE: "BackSpace", KEY_END: "End", KEY_TAB: "Tab", KEY_RETURN: "Return",
             KEY_KP_ENTER: "KP_Enter", ord("-"): "minus"}


def key(keysym):
    if WAYLAND_PROBE:
        subprocess.run([WAYLAND_PROBE, "keys", "focused", KEY_NAMES.get(keysym, chr(keysym))], check=True)
    else:
        Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def type_text(text):
    if WAYLAND_PROBE:
        for character in text:
            key(ord(character))
    else:
        Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def close_active():
    """Alt+F4 on X11, which the window manager turns into a close request; a compositor's close
    request on Wayland, as its shortcut or the title bar's button sends."""
    if WAYLAND_PROBE:
        subprocess.run([WAYLAND_PROBE, "close", "focused"], check=True)
        return
    Atspi.generate_keyboard_event(ALT_MASK, None, Atspi.KeySynthType.LOCKMODIFIERS)
    key(KEY_F4)
    Atspi.generate_keyboard_event(ALT_MASK, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


class TWindow:
    """One calculator window as the accessibility tree shows it."""

    def __init__(self, frame):
        self.frame = frame
        self.first = find(frame, pyatspi.ROLE_TEXT, SPOKEN["EditFirstOp"])
        self.second = find(frame, pyatspi.ROLE_TEXT, SPOKEN["EditSecondOp"])
        self.result = find(frame, pyatspi.ROLE_TEXT, SPOKEN["EditResult"])
        self.error = find(frame, pyatspi.ROLE_TEXT, SPOKEN["EditError"])
        self.do_calc = find(frame, pyatspi.ROLE_PUSH_BUTTON, SPOKEN["Button1"])
        self.open_another = find(frame, pyatspi.ROLE_PUSH_BUTTON, SPOKEN["Button2"])
        # A combo box is named by the entry it shows, as screen readers announce it.
        self.operators = pyatspi.findDescendant(frame, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX)

    def type_into(self, field, text):
        field.queryComponent().grabFocus()
        until(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), "the focus on " + field.name)
        key(KEY_END)
        for _ in range(len(text_of(field))):
            key(KEY_BACKSPACE)
        if text:
            type_text(text)
        until(lambda: text_of(field) == text, f"{field.name} to read {text!r}")

    def choose(self, operator):
        # The list follows the second operand in the tab order; a letter picks the entry it starts.
        self.second.queryComponent().grabFocus()
        until(lambda: self.second.getState().contains(pyatspi.STATE_FOCUSED), "the focus on the second operand")
        key(KEY_TAB)
        type_text(operator[0])
        until(lambda: self.operators.name == operator, f"the operator list to show {operator}")

    def focused(self, accessible):
        return accessible.getState().contains(pyatspi.STATE_FOCUSED)

    def tab_order(self):
        """The controls in tab order; the hidden error line is no stop."""
        return [self.first, self.second, self.operators, self.do_calc, self.result, self.open_another]

    def calculate(self, first, operator, second):
        self.type_into(self.first, first)
        self.type_into(self.second, second)
        self.choose(operator)
        press(self.do_calc)


def exit_code(program):
    """The program's exit code, or None when it stalled in the known way of Qt 6.4's Wayland
    client at exit (~QWaylandDisplay waiting for its event thread, a bare Qt window too)."""
    try:
        return program.wait(timeout=5)
    except subprocess.TimeoutExpired:
        stacks = subprocess.run(["gdb", "-q", "-batch", "-p", str(program.pid), "-ex", "thread apply all bt"],
                                capture_output=True, text=True, check=False).stdout
        program.kill()
        program.wait()
        if "QWaylandDisplay::~QWaylandDisplay" in stacks:
            return None
        raise AssertionError("Quenby did not end:\n" + stacks)


class TChecks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def expect(self, what, actual, expected):
        if actual == expected:
            self.passed += 1
            print(f"ok: {what}")
        else:
            self.failed += 1
            print(f"FAILED: {what}: got {actual!r}, expected {expected!r}")


def keyboard_only(checks, window):
    """A keyboard-only user: Tab walks the tab order, the focused object after each key being the
    next control; Return and Enter on the keypad press the focused Button1."""
    order = window.tab_order()
    order[0].queryComponent().grabFocus()
    until(lambda: window.focused(order[0]), "the focus on the first operand")
    walked = []
    for expected in order[1:] + order[:1]:
        key(KEY_TAB)
        try:
            until(lambda expected=expected: window.focused(expected), "the focus to move on", timeout=5)
            walked.append(expected.name if expected is not window.operators else "the operator list")
        except AssertionError:
            walked.append(None)
    checks.expect("Tab walks the tab order, the focus after each key on", walked,
                  [SPOKEN["EditSecondOp"], "the operator list", SPOKEN["Button1"], SPOKEN["EditResult"],
                   SPOKEN["Button2"], SPOKEN["EditFirstOp"]])
    operator = window.operators.name
    for keysym, operand, expected in ((KEY_RETURN, "3", "-1"), (KEY_KP_ENTER, "4", "-2")):
        window.type_into(window.first, "2")
        window.type_into(window.second, operand)
        window.do_calc.queryComponent().grabFocus()
        until(lambda: window.focused(window.do_calc), "the focus on " + window.do_calc.name)
        key(keysym)
        try:
            until(lambda expected=expected: text_of(window.result) == expected, f"the result {expected}", timeout=5)
        except AssertionError:
            pass
        checks.expect(f"{KEY_NAMES[keysym]} on the focused {window.do_calc.name} makes 2 {operator} {operand} read",
                      text_of(window.result), expected)


def frames(app):
    return [app[i] for i in range(app.childCount) if app[i] is not None]


def main(binary):
    checks = TChecks()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       QT_QPA_PLATFORM="wayland" if WAYLAND_PROBE else "xcb")
    quenby = subprocess.Popen([binary], env=environment)
    try:
        app = until(lambda: next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "Quenby"), None),
                    "Quenby on the accessibility bus")
        main_window = TWindow(until(lambda: frames(app)[0] if len(frames(app)) == 1 else None, "the main window"))
        until(lambda: main_window.frame.getState().contains(pyatspi.STATE_ACTIVE), "the main window to be active")
        checks.expect("the main window is a frame named", [main_window.frame.getRoleName(), main_window.frame.name],
                      ["frame", "Quenby"])
        checks.expect("the first operand starts at", text_of(main_window.first), "0")
        checks.expect("the second operand starts at", text_of(main_window.second), "0")
        checks.expect("the operator list starts at", main_window.operators.name, "Add")
        checks.expect("the error line starts hidden", showing(main_window.error), False)

        main_window.calculate("10", "Div", "3")
        checks.expect("10 Div 3 reads", until(lambda: text_of(main_window.result) or None, "a result"), "3.33")
        checks.expect("a success leaves the error line hidden", showing(main_window.error), False)

        main_window.type_into(main_window.first, "abc")
        press(main_window.do_calc)
        until(lambda: showing(main_window.error), "the error line")
        checks.expect("the error line reads", text_of(main_window.error),
                      "Error: ''abc'' is not a valid integer value")
        checks.expect("a refusal leaves the result", text_of(main_window.result), "3.33")

        press(main_window.open_another)
        nested = TWindow(until(lambda: frames(app)[1] if len(frames(app)) == 2 else None, "a nested window"))
        until(lambda: nested.frame.getState().contains(pyatspi.STATE_ACTIVE), "the nested window to be active")
        checks.expect("the nested window is a frame named", [nested.frame.getRoleName(), nested.frame.name],
                      ["frame", "Quenby"])
        checks.expect("the nested window starts at", [text_of(nested.first), nested.operators.name,
                                                      text_of(nested.second), showing(nested.error)],
                      ["0", "Add", "0", False])
        nested.calculate("6", "Mul", "7")
        checks.expect("6 Mul 7 in the nested window reads",
                      until(lambda: text_of(nested.result) or None, "a nested result"), "42")
        checks.expect("the main window keeps its result", text_of(main_window.result), "3.33")
        close_active()
        until(lambda: len(frames(app)) == 1, "the nested window to close")
        checks.passed += 1
        print("ok: the close shortcut closes the nested window")

        until(lambda: main_window.frame.getState().contains(pyatspi.STATE_ACTIVE), "the main window to be active")
        main_window.calculate("-7", "Sub", "2")
        checks.expect("the main window computes on: -7 Sub 2 reads",
                      until(lambda: text_of(main_window.result) if text_of(main_window.result) != "3.33" else None,
                            "a new result"), "-9")
        checks.expect("and hides the error line", showing(main_window.error), False)

        keyboard_only(checks, main_window)

        close_active()
        code = exit_code(quenby)
        if code is None:
            print("NOTE: Qt's Wayland client stalled at exit; the exit code is not checked")
        else:
            checks.expect("closing the main window ends Quenby with", code, 0)
    finally:
        if quenby.poll() is None:
            quenby.kill()
            quenby.wait()
    print(f"a11y: {checks.passed} passed, {checks.failed} failed")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    if len(sys.argv) > 2:
        WAYLAND_PROBE = sys.argv[2]
    sys.exit(main(sys.argv[1]))
