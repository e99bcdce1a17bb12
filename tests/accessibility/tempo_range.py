#!/usr/bin/python3
"""Preferences -> Tempo Range as a screen reader meets it, over AT-SPI.

  session.sh tempo_range.py PATH-TO-TAVORIN

Opens the submenu from the keyboard (Alt+P, then R) and checks that it names
each choice as the menu shows it, Automatic alone checked; chooses 78-155
BPM by its digit, and checks that the submenu, opened again, has it alone
checked. Exits non-zero on the first check that fails.
"""
import sys

import pyatspi

from atspi import fail, main_window, pump, start, wait_for, walk, xdotool

TITLE = "Quelbrook Tavorin"
CHOICES = ["Automatic", "58\u2013115 BPM", "68\u2013135 BPM", "78\u2013155 BPM", "88\u2013175 BPM",
           "98\u2013195 BPM"]


def open_submenu(window):
    """The items of Tempo Range once the keyboard has opened it."""
    xdotool("key", "alt+p")
    pump(0.3)
    xdotool("key", "r")

    def shown():
        submenu = next(n for n in walk(window) if n.getRoleName() == "menu item" and n.name == "Tempo Range")
        items = [n for n in walk(submenu) if n.getRoleName() == "menu item" and n is not submenu]
        return items if all(n.getState().contains(pyatspi.STATE_SHOWING) for n in items) and items else None

    items = wait_for(shown, 10)
    if items is None:
        fail("Alt+P, R showed no Tempo Range submenu")
    return items


def checked(items):
    return [n.name for n in items if n.getState().contains(pyatspi.STATE_CHECKED)]


def main():
    program = start(sys.argv[1])
    try:
        window, nodes = main_window(program, TITLE)
        nodes["Original BPM"].queryComponent().grabFocus()
        items = open_submenu(window)
        if [n.name for n in items] != CHOICES:
            fail("the submenu names %r" % [n.name for n in items])
        if checked(items) != ["Automatic"]:
            fail("at first %r is checked" % checked(items))
        xdotool("key", "7")
        if not wait_for(lambda: checked(items) == ["78\u2013155 BPM"], 5):
            fail("after 7, %r is checked" % checked(items))
        items = open_submenu(window)
        if checked(items) != ["78\u2013155 BPM"]:
            fail("opened again, the submenu has %r checked" % checked(items))
        xdotool("key", "Escape")
        xdotool("key", "Escape")
        print("tempo range: all checks passed")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
