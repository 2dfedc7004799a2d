"""Signs in on the real program from outside, as a screen reader and a keyboard would."""

import os
import subprocess
import sys
import time
from contextlib import contextmanager
from pathlib import Path

import pyatspi
from gi.repository import GLib

# The steps and the reason for a failure; the programs' output goes elsewhere.
steps = os.fdopen(3, "w", buffering=1)


def fail(reason):
    print(reason, file=steps)
    sys.exit(1)


def visible_below(node):
    for child in node:
        if child is None:
            continue
        if child.getRole() == pyatspi.ROLE_APPLICATION or child.getState().contains(pyatspi.STATE_VISIBLE):
            yield child
            yield from visible_below(child)


def on_screen():
    return visible_below(pyatspi.Registry.getDesktop(0))


# The marks that set the portal's words apart from their neighbours; a reader passes over them.
ISOLATES = dict.fromkeys(map(ord, "\u2066\u2067\u2068\u2069"))


def readable(text):
    return text.translate(ISOLATES) if text is not None else None


def find(name):
    return next((node for node in on_screen() if readable(node.name) == name), None)


def wait_for(what, condition):
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        # Delivers the events that the bus has brought.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            if condition():
                print(f"Saw {what}", file=steps)
                return
        except (GLib.Error, NotImplementedError, IndexError):
            pass  # The screen changed while it was being read.
        time.sleep(0.1)
    if not portal_is_running():
        fail(f"Gave up waiting for {what}: the stand-in portal has ended")
    fail(f"Gave up waiting for {what}. On screen: {[node.name for node in on_screen()]}")


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=90)


def takes_focus(name):
    if (node := find(name)) is None:
        return False
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", x + width // 2, y + height // 2, "click", 1)
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def press(name):
    if (node := find(name)) is None:
        return False
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == "Press":
            actions.doAction(index)
            break
    return True


def leads_to(name, next_name):
    """Qt does not tell a screen reader that a control is disabled, so it is pressed until it answers."""
    press(name)
    return find(next_name) is not None


@contextmanager
def running(program, **options):
    with subprocess.Popen([Path(sys.argv[1]) / program], **options) as process:
        try:
            yield process
            if process.poll() is not None:
                fail(f"{program} has ended by itself")
        finally:
            process.terminate()


def portal_is_running():
    try:
        os.kill(int(sys.argv[2]), 0)
        return True
    except ProcessLookupError:
        return False


def text_of(node):
    return readable(node.queryText().getText(0, -1)) if node is not None else None


def password_field():
    return next((node for node in on_screen() if node.getRole() == pyatspi.ROLE_PASSWORD_TEXT), None)


def announced(event):
    heard.append(str(event.any_data))


heard = []
pyatspi.Registry.registerEventListener(announced, "object:text-changed:insert")

# The stand-in portal listens already: the app would sign in to whatever else answered at its address.
if not portal_is_running():
    fail("The stand-in portal is not running")

with running("dravlin"):
    # There is no window manager to hand the window the keyboard.
    xdotool("search", "--sync", "--onlyvisible", "--name", "^Dravlin$", "windowfocus", "--sync")
    wait_for("the login screen, once the splash had gone", lambda: takes_focus("Email"))
    wait_for("the box to remember the rep", lambda: press("Remember Me"))
    wait_for("the box ticked", lambda: find("Remember Me").getState().contains(pyatspi.STATE_CHECKED))
    wait_for("the e-mail field again", lambda: takes_focus("Email"))
    for text in ("demo@dravlin.example", "demo"):
        xdotool("type", text)
        xdotool("key", "Return")
    wait_for("the main menu, after the terms", lambda: leads_to("Accept", "Schedules"))
    wait_for("today's visits", lambda: leads_to("Schedules", "Cereal Aisle Reset"))

heard.clear()
with running("dravlin"):
    wait_for("the remembered password", lambda: text_of(password_field()))
    if (password := text_of(password_field())) != "\u2022" * 4:
        fail(f"The password field reads out {password!r}, not its mask")
    wait_for("the remembered address, read out as it is", lambda: text_of(find("Email")) == "demo@dravlin.example")
    if any("demo" in text for text in heard if "@" not in text):
        fail(f"The password was announced in clear: {heard}")
    # A screen reader moving by words, sentences or lines asks for the piece of text at an offset.
    for boundary in (pyatspi.TEXT_BOUNDARY_CHAR, pyatspi.TEXT_BOUNDARY_WORD_START,
                     pyatspi.TEXT_BOUNDARY_SENTENCE_START, pyatspi.TEXT_BOUNDARY_LINE_START):
        try:
            piece = password_field().queryText().getTextAtOffset(0, boundary)[0]
        except GLib.Error as error:
            fail(f"The password field gave no text at an offset by boundary {boundary}: {error}")
        if not piece or piece.strip("\u2022"):
            fail(f"The password field reads out {piece!r} by boundary {boundary}, not its mask")
    wait_for("the screen still answering", lambda: text_of(find("Email")) == "demo@dravlin.example")

# A minimal system has no login session and so no runtime folder; the app starts there without a word about it.
minimal = {name: value for name, value in os.environ.items() if name != "XDG_RUNTIME_DIR"}
minimal["TMPDIR"] = str(Path(os.environ["HOME"]) / "tmp")
Path(minimal["TMPDIR"]).mkdir(exist_ok=True)
said = Path(minimal["TMPDIR"]) / "said"
with said.open("w") as stderr, running("dravlin", env=minimal, stderr=stderr):
    wait_for("the login screen without a runtime folder", lambda: text_of(find("Email")) == "demo@dravlin.example")
if "XDG_RUNTIME_DIR" in (words := said.read_text()):
    fail(f"Without a runtime folder the app said: {words}")
