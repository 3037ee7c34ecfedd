"""Starts the app with a picture, walks its accessibility tree over AT-SPI and
checks what a screen reader needs: every control that takes the focus has a
name and a proper role, the looks are radio buttons that say which is chosen,
the preview is an image with a description, and setting the Padding slider
through the Value interface changes the composition.

Run inside a session bus and an X server (check_accessibility.sh)."""

import os
import struct
import subprocess
import sys
import time
import zlib

import pyatspi

APP = os.environ["PEXILTROVE_APP"]
WORK = os.environ["PEXILTROVE_WORK"]

# Roles a focusable node may have; a filler or unknown says nothing (the
# page itself holds the focus when no control does: a named panel).
CONTROL_ROLES = {
    "panel",
    "push button", "toggle button", "radio button", "check box", "slider", "page tab",
    "text", "entry", "spin button", "combo box", "image", "status bar", "menu item",
    "list", "list item", "scroll bar",
    "canvas",  # a surface drawn on: the objects over the picture, the crop
}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message, flush=True)


def write_png(path, width, height):
    rows = b"".join(b"\x00" + bytes(c for x in range(width) for c in (x * 4 % 256, y * 5 % 256, 160)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows)))
        out.write(chunk(b"IEND", b""))


def wait_for(what, probe, seconds=30):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes under a walk; try again
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise SystemExit("waited in vain for " + what)


def start_app(picture, attempts=3):
    """The app's process and its node on the bus. Under load the X server has
    been seen to refuse the app's very first connection; an app that ends as it
    starts is started again, a couple of times, and says so."""
    for _ in range(attempts):
        process = subprocess.Popen([APP, picture])
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline and process.poll() is None:
            try:
                app = the_app()
            except Exception:
                app = None
            if app:
                return process, app
            time.sleep(0.2)
        if process.poll() is None:
            process.kill()
            raise SystemExit("waited in vain for the app on the accessibility bus")
        print("the app ended as it started (exit %d); starting it again" % process.returncode, file=sys.stderr)
    raise SystemExit("the app would not start")


def the_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and "pexiltrove" in (app.name or "").lower():
            return app
    return None


def showing(app):
    """Every node a user can see, depth first."""
    found = []
    def walk(node):
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is None:
                continue
            if not child.getState().contains(pyatspi.STATE_SHOWING):
                continue
            found.append(child)
            walk(child)
    walk(app)
    return found


def by_role(nodes, role):
    return [n for n in nodes if n.getRoleName() == role]


def check_controls(nodes, where):
    print("What a screen reader meets in %s (focusable controls):" % where)
    for node in nodes:
        state = node.getState()
        if not state.contains(pyatspi.STATE_FOCUSABLE):
            continue
        role = node.getRoleName()
        name = node.name or ""
        extra = []
        if state.contains(pyatspi.STATE_CHECKED):
            extra.append("checked")
        try:
            extra.append("value %g (%s)" % (node.queryValue().currentValue, node.description))
        except NotImplementedError:
            pass
        print("  %-14s %-40r %s" % (role, name, " ".join(extra)))
        if not name.strip():
            fail("a focusable %s has no name in %s" % (role, where))
        if role not in CONTROL_ROLES:
            fail("%r has the role %s in %s" % (name, role, where))


def main():
    picture = os.path.join(WORK, "shot.png")
    write_png(picture, 40, 30)
    app_process, app = start_app(picture)
    try:
        nodes = wait_for("the editor with its looks", lambda: (lambda n: n if len(by_role(n, "radio button")) >= 14 else None)(showing(app)))

        check_controls(nodes, "the Style tab")
        looks = by_role(nodes, "radio button")
        names = [n.name for n in looks]
        if "Cobalt background" not in names:
            fail("no look named 'Cobalt background' among %r" % names)
        chosen = [n.name for n in looks if n.getState().contains(pyatspi.STATE_CHECKED)]
        if "Cobalt background" not in chosen:
            fail("the chosen look is not announced as checked: %r" % chosen)

        previews = [n for n in by_role(nodes, "image") if n.name == "Preview"]
        if not previews:
            fail("no image named 'Preview'")
            return
        preview = previews[0]
        print("Preview:", preview.description)
        if not preview.description.startswith("shot.png on a 1600 × 1200 canvas"):
            fail("the preview's description: %r" % preview.description)

        bars = by_role(nodes, "status bar")
        print("Status bar:", bars[0].name if bars else None)
        if not bars or bars[0].name != "shot.png · 40 × 30":
            fail("the status bar does not read the status line")

        sliders = [n for n in by_role(nodes, "slider") if n.name == "Padding"]
        if not sliders:
            fail("no slider named 'Padding'")
            return
        value = sliders[0].queryValue()
        value.currentValue = 20.0
        wait_for("the composition with 20% padding", lambda: "padding 20%" in preview.description, 10)
        print("After setting Padding to 20:", preview.description)
        if abs(value.currentValue - 20.0) > 1e-6 or sliders[0].description != "20%":
            fail("the slider reads %g (%r) after being set to 20" % (value.currentValue, sliders[0].description))

        # The other tabs, opened through their press action.
        for title in ("Image", "Canvas"):
            tab = [n for n in by_role(nodes, "page tab") if n.name == title][0]
            tab.queryAction().doAction(0)
            wait_for("the %s tab" % title, lambda: tab.getState().contains(pyatspi.STATE_CHECKED), 10)
            check_controls(showing(app), "the %s tab" % title)
    finally:
        app_process.terminate()
        try:
            app_process.wait(20)
        except subprocess.TimeoutExpired:
            app_process.kill()
            fail("the app did not end on SIGTERM")


main()
if failures:
    print("%d accessibility failure(s)" % len(failures))
    sys.exit(1)
print("accessibility tree: all controls named, roles proper, Padding set through Value")
