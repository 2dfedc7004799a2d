"""Signs in on the real program from outside, as a screen reader and a keyboard would."""

import select
import shutil
import subprocess
import sys
import threading
import time
from contextlib import contextmanager
from pathlib import Path

import pyatspi
from gi.repository import GLib


def visible_below(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_APPLICATION or child.getState().contains(pyatspi.STATE_VISIBLE):
            yield child
            yield from visible_below(child)


def on_screen():
    return visible_below(pyatspi.Registry.getDesktop(0))


def find(name):
    return next((node for node in on_screen() if node.name == name), None)


def wait_for(what, condition):
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        try:
            if condition():
                print(f"Saw {what}", flush=True)
                return
        except (GLib.Error, NotImplementedError, IndexError):
            pass  # The screen changed while it was being read.
        time.sleep(0.1)
    sys.exit(f"Gave up waiting for {what}. On screen: {[node.name for node in on_screen()]}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=90)


def takes_focus(name):
    if (node := find(name)) is None:
        return False
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", x + width // 2, y + height // 2, "click", 1)
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def leads_to(name, next_name):
    """Qt does not tell a screen reader that a control is disabled, so it is pressed until it answers."""
    if (node := find(name)) is not None:
        actions = node.queryAction()
        for index in range(actions.nActions):
            if actions.getName(index) == "Press":
                actions.doAction(index)
                break
    return find(next_name) is not None


@contextmanager
def running(program, **options):
    with subprocess.Popen([Path(sys.argv[1]) / program], **options) as process:
        try:
            yield process
            if process.poll() is not None:
                sys.exit(f"{program} has ended by itself")
        finally:
            process.terminate()


@contextmanager
def listening_portal():
    """The app signs in to whatever answers at the portal's address, so nothing starts before the stand-in listens."""
    with running("dravlin-portal", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True) as portal:
        ready, _, _ = select.select([portal.stdout], [], [], 90)
        banner = portal.stdout.readline() if ready else ""
        if not banner.startswith("Stand-in portal at "):
            sys.exit(banner.strip() or "The stand-in portal said nothing in 90 seconds")
        print(banner, end="", flush=True)
        threading.Thread(target=shutil.copyfileobj, args=(portal.stdout, sys.stdout), daemon=True).start()
        yield


with listening_portal(), running("dravlin"):
    # There is no window manager to hand the window the keyboard.
    xdotool("search", "--sync", "--onlyvisible", "--name", "^Dravlin$", "windowfocus", "--sync")
    wait_for("the login screen, once the splash had gone", lambda: takes_focus("Email"))
    for text in ("demo@dravlin.example", "demo"):
        xdotool("type", text)
        xdotool("key", "Return")
    wait_for("the main menu, after the terms", lambda: leads_to("Accept", "Schedules"))
    wait_for("today's visits", lambda: leads_to("Schedules", "Cereal Aisle Reset"))
