"""What the screen-reader tests share: waiting on AT-SPI, walking the tree,
finding a program's windows, and real input through xdotool."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib


def pump(seconds):
    """Lets AT-SPI deliver events for a while."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(predicate, seconds=10.0):
    end = time.time() + seconds
    while time.time() < end:
        try:
            value = predicate()
            if value:
                return value
        except Exception:
            pass
        pump(0.05)
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def windows_of(pid):
    """The top-level windows of the process `pid`."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None or app.get_process_id() != pid:
            continue
        return [w for w in (app.getChildAtIndex(j) for j in range(app.childCount)) if w is not None]
    return []


def window_named(pid, title):
    for w in windows_of(pid):
        if w.name == title:
            return w
    return None


def shown_window(pid, prefix):
    """The showing window of `pid` whose name begins with `prefix`."""
    for w in windows_of(pid):
        if w.name.startswith(prefix) and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def start(program, *args, **env):
    """The program on this display with settings of its own and `env` besides;
    what it says on standard error is kept for `appeared` to tell."""
    # In the session's runtime folder, which the session removes as it ends.
    runtime = os.environ["XDG_RUNTIME_DIR"]
    env.setdefault("XDG_CONFIG_HOME", tempfile.mkdtemp(prefix="tavorin-a11y-", dir=runtime))
    with tempfile.NamedTemporaryFile(prefix="tavorin-err-", dir=runtime, delete=False) as err:
        proc = subprocess.Popen([program, *args], env=dict(os.environ, QT_QPA_PLATFORM="xcb", **env),
                                stdout=subprocess.DEVNULL, stderr=err)
    proc.err_path = err.name
    return proc


def appeared(program, find, what):
    """What `find` returns once it returns something; fails saying `what` did
    not appear, and how the program ended if it did. A busy machine can take
    many seconds to start a program, so only its end cuts the wait short."""
    found = []

    def found_or_ended():
        node = find()
        if node:
            found.append(node)
        return node or program.poll() is not None

    wait_for(found_or_ended, 60)
    if found:
        return found[0]
    if program.poll() is None:
        ended = "the program still runs"
    else:
        ended = "the program ended with status %d" % program.returncode
    with open(program.err_path, errors="replace") as err:
        said = err.read().strip()
    fail("%s appeared; %s%s" % (what, ended, ", saying:\n" + said if said else ""))


def main_window(program, title):
    """The program's showing window named `title` once it appears, with its
    named nodes; fails when it does not appear."""
    window = appeared(program, lambda: shown_window(program.pid, title), "no window titled %r" % title)
    return window, {n.name: n for n in walk(window) if n.name}
