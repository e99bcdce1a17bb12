#!/usr/bin/python3
"""What a screen reader hears from the running program, over AT-SPI.

  session.sh events.py PATH-TO-TAVORIN

Checks that the count arrows announce every move of their value, however
it is made, and that an assistive tool's toggle of the check box reaches
the window after a mouse press that was let go outside it. Exits non-zero
on the first check that fails.
"""
import sys

import pyatspi

from atspi import fail, main_window, pump, start, wait_for, xdotool

TITLE = "Quelbrook Tavorin"


def main():
    program = start(sys.argv[1])
    try:
        _, nodes = main_window(program, TITLE)

        heard = []

        def on_value(event):
            if event.source.name == "Number of notes arrows":
                heard.append(int(event.source.queryValue().currentValue))

        pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")

        count = nodes["Number of notes"]
        count.queryComponent().grabFocus()
        if not wait_for(lambda: count.getState().contains(pyatspi.STATE_FOCUSED)):
            fail("could not focus the number of notes")
        x, y, w, h = count.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + w // 2), str(y + h // 2))
        arrows = nodes["Number of notes arrows"]
        steps = [lambda: xdotool("key", "Up"), lambda: xdotool("key", "Up"), lambda: xdotool("key", "Down"),
                 lambda: count.queryEditableText().setTextContents("7"),  # the arrows follow the field
                 lambda: arrows.queryAction().doAction(0),  # increase, as an assistive tool steps it
                 lambda: arrows.queryAction().doAction(0)]
        # The value is read as each event arrives, so each move waits for the
        # one before it to be heard; a move heard twice still shows below.
        for done, step in enumerate(steps, 1):
            step()
            wait_for(lambda: len(heard) >= done, 5)
        pump(0.3)
        want = [2, 3, 2, 7, 8, 9]
        if heard != want:
            fail("the arrows announced %r, expected %r" % (heard, want))

        box = nodes["Use for note / measure"]
        x, y, w, h = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", str(x + 5), str(y + h // 2), "mousedown", "1")
        pump(0.1)
        xdotool("mousemove", str(x + w + 200), str(y + h + 200), "mouseup", "1")
        pump(0.1)
        if box.getState().contains(pyatspi.STATE_CHECKED):
            fail("a press let go outside the check box checked it")
        action = box.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("toggle") if "toggle" in names else 0)
        tempo = nodes["Note and measure BPM"]
        if not wait_for(lambda: tempo.queryText().getText(0, -1) == "0", 5):
            fail("the toggle did not reach the window: the note tempo reads %r"
                 % tempo.queryText().getText(0, -1))
        print("screen reader events: all checks passed")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
