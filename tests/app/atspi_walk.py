#!/usr/bin/python3
"""The program's windows as a screen reader finds them: walked from outside the process over
AT-SPI, on a private session bus and a virtual X display, and checked against a table.

Usage: atspi_walk.py ORVANEL_BINARY
Exits 0 when every row holds, 1 when one does not, 77 (skipped) when no bus can be started.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
INNER = "ORVANEL_ATSPI_INNER"
STARTED = "bus started"
WAIT_SECONDS = 20


def outer(program):
    """Runs this script again inside a private session bus and a virtual display."""
    for tool in ("dbus-run-session", "xvfb-run"):
        if shutil.which(tool) is None:
            print(f"atspi_walk: SKIP: {tool} not found, no private bus can be started "
                  "(tools/install-deps.sh test installs it)")
            return SKIP
    env = dict(os.environ, **{INNER: "1"})
    run = subprocess.run(["dbus-run-session", "--", "xvfb-run", "-a", sys.executable, __file__, program],
                         env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    print(run.stdout, end="")
    if STARTED not in run.stdout:
        print(f"atspi_walk: SKIP: the private session bus could not be started (status {run.returncode})")
        return SKIP
    return run.returncode


def wait_for(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise RuntimeError(f"no {what} after {WAIT_SECONDS} s")


def nodes(node):
    """Every node below node, depth first, node included."""
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def find(node, role, name=None, match=None):
    for found in nodes(node):
        if found.getRoleName() == role and (name is None or found.name == name) and \
                (match is None or re.fullmatch(match, found.name)):
            return found
    return None


def press(node, action):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == action:
            actions.doAction(index)
            return
    raise RuntimeError(f"{node.name!r} has no action {action!r}")


def inner(program):
    import pyatspi  # python3-pyatspi

    try:
        desktop = pyatspi.Registry.getDesktop(0)
    except Exception as error:  # the accessibility bus did not come up
        print(f"atspi_walk: SKIP: the accessibility bus could not be started: {error}")
        return SKIP
    print(f"atspi_walk: {STARTED}")
    config = tempfile.mkdtemp(prefix="orvanel-atspi-")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config)
    process = subprocess.Popen([program], env=env)
    rows = []

    def check(what, shown, expected):
        rows.append((what, shown, expected, shown == expected))

    try:
        def application():
            for app in desktop:
                if app is not None and app.name == "orvanel" and app.childCount >= 2:
                    return app
            return None

        app = wait_for(application, "orvanel on the accessibility bus")
        windows = {window.name: window.getRoleName() for window in app}
        check("table window", windows.get("OrvanelApp"), "frame")
        check("graph window", windows.get("OrvanelApp Graphs"), "frame")

        buttons = [node for node in nodes(app) if node.getRoleName() == "push button"
                   and re.fullmatch(r"[A-Z][a-z]{0,2}, atomic number \d+", node.description)]
        check("element buttons with symbol and Z", len(buttons), 118)
        iron = find(app, "push button", "Iron")
        check("Iron's button", iron and iron.description, "Fe, atomic number 26")
        last = find(app, "push button", "Unnunoctium")
        check("element 118's button", last and last.description, "Uuo, atomic number 118")
        check("search field", bool(find(app, "text", "Search element symbol:")), True)
        check("Lin-Log switch", bool(find(app, "check box", "Enable Lin-Log on Y axis")), True)
        table = next(window for window in app if window.name == "OrvanelApp")
        check("table's menu", [item.name for item in nodes(find(table, "menu item", "File"))
                               if item.getRoleName() in ("menu item", "separator")][1:],
              ["About...", "", "Quit"])

        chooser = find(app, "push button", match=r"Property: .*")
        check("property chooser", chooser and chooser.name, "Property: Select property to plot")
        choices = [node for node in nodes(chooser) if node.getRoleName() == "menu item"]
        check("properties to choose", len(choices), 21)
        press(find(chooser, "menu item", "Density"), "Press")
        wait_for(lambda: find(app, "push button", "Property: Density"), "chosen property")
        check("chosen property", find(app, "push button", match=r"Property: .*").name, "Property: Density")
        plot = find(app, "filler", "Property plot")
        check("plot description", plot and plot.description.split(".")[0], "Property: Density")

        press(iron, "Press")
        info = wait_for(lambda: next((w for w in app if w.name == "Fe"), None), "info window of Fe")
        check("info window", info.getRoleName(), "frame")
        items = [node.name for node in nodes(info) if node.getRoleName() == "list item"]
        check("info rows", len(items), 29)
        check("rows with label and value", len([i for i in items if re.fullmatch(r"[^:]+[^ ]: \S.*", i)]), 23)
        for row in ("Density: 7.86 g/ccm", "Electrical conductivity: 99300 /(Ohm.cm)", "Lattice type: BCC",
                    "Atomic number Z: 26"):
            check(f"row {row.split(':')[0]!r}", row in items, True)
        for name in ("Iron", "Symbol: Fe", "Atomic number: 26", "(German: Eisen)"):
            label = find(info, "label", name)
            check(f"header {name!r}, no source", label and label.description, "")
        # The mass number is a value with a traced source, which the reader hears.
        mass = find(info, "label", "Mass number: 56")
        check("header 'Mass number: 56' has its source", "agrees with" in (mass and mass.description or ""), True)
        check("descriptions naming no source", [n.name for n in nodes(app) if "not recorded" in n.description],
              [])

        press(find(app, "push button", "Polonium"), "Press")
        polonium = wait_for(lambda: next((w for w in app if w.name == "Po"), None), "info window of Po")
        density = find(polonium, "list item", "Density: 9.32 g/ccm")
        check("row with a known source has it", bool(density and density.description), True)
    except Exception as error:
        rows.append(("walk", repr(error), "", False))
    finally:
        process.terminate()
        process.wait()
        shutil.rmtree(config, ignore_errors=True)

    width = max(len(row[0]) for row in rows)
    for what, shown, expected, ok in rows:
        print(f"{'ok  ' if ok else 'FAIL'} {what:<{width}}  {shown!r}" + ("" if ok else f"  (expected {expected!r})"))
    return 0 if all(row[3] for row in rows) else 1


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(inner(sys.argv[1]) if os.environ.get(INNER) else outer(sys.argv[1]))
