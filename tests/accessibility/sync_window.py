#!/usr/bin/python3
"""The Sync window as a screen reader meets it, over AT-SPI, in a Link
session with a peer of the test's own (link_peer.cpp), in a network of the
test's own that nothing leaves:

  private_network_run session.sh sync_window.py PATH-TO-TAVORIN PATH-TO-LINK-PEER

Opens View > Sync with Ctrl+K, joins through the check box's action, and
checks that the peer is counted; that a tempo the peer proposes is
announced once as the session's tempo; and that eight taps on Tap Tempo,
made with the keyboard at 128 BPM, give the peer's session that tempo and a
beat within 5 ms of the last tap. Prints how long the proposal took to be
announced and how far the beat fell from the tap. Exits non-zero on the
first check that fails.
"""
import ctypes
import subprocess
import sys
import time

import pyatspi
from atspi import fail, main_window, pump, start, wait_for, walk, window_named, xdotool

TAPPED_BPM = 128
TAPS = 8


class Peer:
    """The test peer, asked a line at a time."""

    def __init__(self, path):
        self.process = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().split()

    def close(self):
        self.process.stdin.close()
        self.process.wait(10)


class Keyboard:
    """Space pressed and released through XTest, in this process: the time a
    key goes down is known to well within a millisecond, which a tool
    started for each key would blur."""

    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtest.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(None)
        if not self.display:
            fail("no connection to the display for the keyboard")
        self.space = self.x11.XKeysymToKeycode(self.display, 0x20)

    def key(self, down):
        """Sends the key; the monotonic clock's nanoseconds once it is sent."""
        self.xtest.XTestFakeKeyEvent(self.display, self.space, 1 if down else 0, 0)
        self.x11.XFlush(self.display)
        return time.monotonic_ns()


def main():
    program = start(sys.argv[1])
    peer = None
    try:
        window, named = main_window(program, "Quelbrook Tavorin")
        names = []

        def on_name(event):
            if event.source.name.startswith("Session tempo"):
                names.append((time.monotonic(), event.source.name))

        pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
        window.queryComponent().grabFocus()
        pump(0.3)
        xdotool("key", "ctrl+k")
        sync = wait_for(lambda: window_named(program.pid, "Sync"), 10)
        if sync is None:
            fail("Ctrl+K opened no Sync window")
        join = next((n for n in walk(sync) if n.name == "Join Link session"), None)
        if join is None or join.getRoleName() != "check box":
            fail("no check box named Join Link session")
        join.queryAction().doAction(0)
        peer = Peer(sys.argv[2])

        def line(prefix):
            return next((n.name for n in walk(sync) if n.name.startswith(prefix)), None)
        if not wait_for(lambda: line("Peers") == "Peers: 1", 10):
            fail("the window counts %r, not the one peer" % line("Peers"))

        proposed = time.monotonic()
        peer.ask("tempo 133.5")
        if not wait_for(lambda: any(n == "Session tempo: 133.5 BPM" for _, n in names), 10):
            fail("the peer's tempo was never announced: %r" % names)
        shown = next(t for t, n in names if n == "Session tempo: 133.5 BPM")
        pump(0.5)
        if [n for _, n in names].count("Session tempo: 133.5 BPM") != 1:
            fail("the peer's tempo was announced more than once: %r" % names)
        print("the peer's 133.5 BPM was announced %.0f ms after it was proposed" % ((shown - proposed) * 1000))

        # Taps at TAPPED_BPM, each to its deadline on the monotonic clock.
        tap = next((n for n in walk(window) if n.name == "Tap Tempo"), None)
        if tap is None:
            fail("no Tap Tempo button")
        # The Sync window has the keyboard: the main window takes it back
        # as a click on it would give it.
        xdotool("search", "--name", "^Quelbrook Tavorin$", "windowfocus", "--sync")
        pump(0.3)
        tap.queryComponent().grabFocus()
        if not wait_for(lambda: tap.getState().contains(pyatspi.STATE_FOCUSED), 5):
            fail("Tap Tempo takes no keyboard focus")
        keyboard = Keyboard()
        period = 60.0 / TAPPED_BPM
        start_at = time.monotonic() + 0.2
        last = 0
        for i in range(TAPS):
            while time.monotonic() < start_at + i * period:
                pass
            last = keyboard.key(True)
            time.sleep(0.04)
            keyboard.key(False)
        pump(0.5)
        tapped = next((n.name for n in walk(window) if n.name.startswith("Tapped BPM")), None)
        if tapped != "Tapped BPM %d" % TAPPED_BPM:
            fail("%d taps at %d BPM show %r" % (TAPS, TAPPED_BPM, tapped))
        words = peer.ask("phase %d" % last)
        phase, bpm = float(words[1]), float(words[3])
        if abs(bpm - TAPPED_BPM) > 0.01:
            fail("the peer's session is at %r BPM after taps at %d" % (bpm, TAPPED_BPM))
        off = abs(phase - round(phase)) * 60.0 / bpm
        print("the session's beat fell %.2f ms from the last tap" % (off * 1000))
        if off > 0.005:
            fail("the session's beat fell %.1f ms from the last of %d taps" % (off * 1000, TAPS))
    finally:
        program.kill()
        program.wait()
        if peer is not None:
            peer.close()


if __name__ == "__main__":
    main()
