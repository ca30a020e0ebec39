#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a person meets it, in the X server and D-Bus session that
# debian/tests/window gives it: its window appears with its caption, it has its three pages,
# it computes the series resistor of 12 V, 2.0 V and 20 mA typed into it, and it closes as a
# window manager's close button closes it, with exit status 0 and nothing on standard error.
# What the window shows is read as a screen reader reads it, through AT-SPI.
import os
import re
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
from Xlib import X, display, protocol  # noqa: E402

PROGRAM = "/usr/bin/ohmrix"
failures = []


def fail(message):
    print(f"FAIL: {message}")
    failures.append(message)


def wait_for(what, probe, seconds=30):
    """Calls probe until it returns something true; that is returned, or None after seconds."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail(f"{what}: not within {seconds} s")
    return None


def descendants(node):
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None, pattern=None):
    for node in descendants(root):
        if node.get_role_name() != role:
            continue
        node_name = node.get_name() or ""
        if name is not None and node_name != name:
            continue
        if pattern is not None and not re.fullmatch(pattern, node_name):
            continue
        return node
    return None


def application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == "Ohmrix" and app.get_child_count() > 0:
            return app
    return None


def xdotool(*args):
    return subprocess.run(["xdotool", *args], check=True, capture_output=True, text=True).stdout


# Asked once before the program starts, the session bus starts the accessibility bus, which
# Qt looks for when it starts; a Qt program then joins it when told that assistive technology
# is present.
Atspi.get_desktop(0).get_child_count()
environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C.UTF-8")
environment.pop("QT_QPA_PLATFORM", None)
stderr = tempfile.TemporaryFile(mode="w+")
program = subprocess.Popen([PROGRAM], env=environment, stdin=subprocess.DEVNULL,
                           stdout=subprocess.DEVNULL, stderr=stderr)

try:
    # The window, found by its caption as a task bar shows it.
    found = subprocess.run(["timeout", "30", "xdotool", "search", "--sync", "--onlyvisible",
                            "--name", "^Ohmrix @"], capture_output=True, text=True)
    windows = found.stdout.split()
    if not windows:
        fail("no window with the caption 'Ohmrix @ ...' appeared")
        sys.exit(1)
    window = int(windows[0])
    info = subprocess.run(["xwininfo", "-id", str(window)], check=True, capture_output=True,
                          text=True).stdout
    caption = re.search(r'^xwininfo: Window id: \S+ "(.*)"$', info, re.M)
    print(f"window {window:#x}: {caption.group(1) if caption else info}")
    if not caption or not re.fullmatch(r"Ohmrix @ [a-z0-9.-]+\.[a-z]+", caption.group(1)):
        fail("the caption is not 'Ohmrix @ ' and a domain")
    if "Map State: IsViewable" not in info:
        fail("the window is not viewable")

    app = wait_for("the program on the accessibility bus", application)
    if app is None:
        sys.exit(1)

    # Its three pages.
    tabs = [node.get_name() for node in descendants(app) if node.get_role_name() == "page tab"]
    print(f"pages: {tabs}")
    if tabs != ["Ohmrix", "Farbcode -> Widerstand", "Widerstand -> Farbcode"]:
        fail(f"the pages are {tabs}")

    # Typed like a person: a click into the supply voltage's box, then Tab from box to box.
    supply = find(app, "combo box", name="Versorgungsspannung in Volt")
    if supply is None:
        fail("no box for the supply voltage")
        sys.exit(1)
    box = supply.get_extents(Atspi.CoordType.SCREEN)
    xdotool("mousemove", str(box.x + 10), str(box.y + box.height // 2), "click", "1")
    time.sleep(0.3)
    for keys in ("12", "Tab", "2.0", "Tab", "20", "Return"):
        if keys in ("Tab", "Return"):
            xdotool("key", keys)
        else:
            xdotool("type", "--delay", "60", keys)
        time.sleep(0.1)

    # (12 V - 2 V) / 20 mA is 500 Ohm and 200 mW; the next E12 value is 560 Ohm, through which
    # 17.9 mA flow with 178.6 mW. A point: the program writes numbers in the C locale's way.
    expected = {
        "Berechneter Widerstand": "500.0 Ohm",
        "Berechnete Leistung des Widerstands": "200.0 mW",
        "Empfohlener Widerstand": "560.0 Ohm",
        "Strom mit dem empfohlenen Widerstand": "17.9 mA",
        "Leistung des empfohlenen Widerstands": "178.6 mW",
    }

    def results():
        shown = {}
        for node in descendants(app):
            if node.get_role_name() == "label":
                what, _, value = (node.get_name() or "").partition(": ")
                if what in expected:
                    shown[what] = value
        return shown if shown.get("Empfohlener Widerstand") == expected["Empfohlener Widerstand"] else None

    shown = wait_for("the recommended resistor of 560.0 Ohm", results, 20)
    if shown:
        for what, value in expected.items():
            print(f"{what}: {shown.get(what)}")
            if shown.get(what) != value:
                fail(f"{what} shows '{shown.get(what)}', expected '{value}'")
    if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Fehler$"],
                      capture_output=True).returncode == 0:
        fail("an error box is open")

    # Closed as a window manager's close button closes it: WM_DELETE_WINDOW.
    x = display.Display()
    protocols = x.intern_atom("WM_PROTOCOLS")
    delete = x.intern_atom("WM_DELETE_WINDOW")
    target = x.create_resource_object("window", window)
    event = protocol.event.ClientMessage(window=target,
                                         client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    target.send_event(event)
    x.flush()
    try:
        status = program.wait(timeout=20)
        if status != 0:
            fail(f"the program ended with status {status}")
    except subprocess.TimeoutExpired:
        fail("the program did not end within 20 s of its window being closed")
finally:
    if program.poll() is None:
        program.kill()
        program.wait()

stderr.seek(0)
written = stderr.read()
if written:
    fail(f"the program wrote to standard error:\n{written}")
if failures:
    sys.exit(1)
print("the window appeared, computed 560.0 Ohm and closed cleanly")
