#!/usr/bin/python3
"""The note length table as a screen reader meets it, over AT-SPI.

  session.sh note_table.py PATH-TO-TAVORIN

Opens the table with Ctrl+T and checks that it is a table with a spoken
header for every row and column, that cells without a number read as
words, that it follows the main window's tempo, and that Esc closes the
table alone. Exits non-zero on the first check that fails.
"""
import sys

import pyatspi

from atspi import fail, main_window, pump, shown_window, start, wait_for, walk, xdotool

TITLE = "Quelbrook Tavorin"
TABLE_TITLE = "Note Lengths at "

COLUMNS = ["Normal, milliseconds", "Dotted, milliseconds", "Triplet, milliseconds",
           "Normal, hertz", "Dotted, hertz", "Triplet, hertz"]
ROWS = ["Whole note", "Half note", "Quarter note", "Eighth note", "Sixteenth note",
        "Thirty-second note", "Sixty-fourth note", "Hundred-twenty-eighth note",
        "1 measure", "2 measures", "4 measures"]
NA = "not applicable"


def point_at(node):
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + w // 2), str(y + h // 2))
    pump(0.2)


def row_names(table, row):
    return [table.getAccessibleAt(row, c).name for c in range(table.nColumns)]


def main():
    program = start(sys.argv[1])
    try:
        _, nodes = main_window(program, TITLE)
        tempo = nodes["Note and measure BPM"]
        tempo.queryComponent().grabFocus()
        point_at(tempo)
        xdotool("key", "ctrl+t")
        table_window = wait_for(lambda: shown_window(program.pid, TABLE_TITLE), 10)
        if table_window is None:
            fail("Ctrl+T opened no window titled %r..." % TABLE_TITLE)
        if table_window.name != "Note Lengths at 120 BPM":
            fail("the table is titled %r" % table_window.name)
        grid = wait_for(lambda: next(n for n in walk(table_window) if n.getRoleName() == "table"))
        if grid is None or grid.name != "Note lengths":
            fail("no table named 'Note lengths' in the table window")
        table = grid.queryTable()
        if (table.nRows, table.nColumns) != (len(ROWS), len(COLUMNS)):
            fail("the table has %d rows and %d columns" % (table.nRows, table.nColumns))
        columns = [table.getColumnHeader(c).name for c in range(table.nColumns)]
        rows = [table.getRowHeader(r).name for r in range(table.nRows)]
        if columns != COLUMNS or rows != ROWS:
            fail("headers read %r and %r" % (columns, rows))
        # A screen reader finds a cell's headers from its place in the table.
        cell = table.getAccessibleAt(2, 4)
        place = cell.getIndexInParent()
        if (table.getRowAtIndex(place), table.getColumnAtIndex(place)) != (2, 4) or cell.name != "1.33":
            fail("the dotted quarter's rate reads %r at %r" % (cell.name, place))
        want = {2: ["500", "750", "333", "2.00", "1.33", "3.00"],
                10: ["8000", NA, NA, "0.13", NA, NA]}
        for row, names in want.items():
            if row_names(table, row) != names:
                fail("%s reads %r, expected %r" % (ROWS[row], row_names(table, row), names))

        tempo.queryEditableText().setTextContents("0.000000000000001")
        if not wait_for(lambda: table_window.name == "Note Lengths at 0.000000000000001 BPM", 5):
            fail("the title did not follow the tempo: %r" % table_window.name)
        if row_names(table, 0)[0] != "no result" or row_names(table, 7)[0] == "no result":
            fail("at a tiny tempo the whole notes read %r, the 1/128 %r"
                 % (row_names(table, 0), row_names(table, 7)))
        tempo.queryEditableText().setTextContents("90")
        if not wait_for(lambda: row_names(table, 2)[0] == "666", 5):
            fail("the quarter note reads %r at 90 BPM" % row_names(table, 2)[0])

        point_at(grid)
        xdotool("key", "Escape")
        if not wait_for(lambda: shown_window(program.pid, TABLE_TITLE) is None, 5):
            fail("Esc left the table open")
        if program.poll() is not None or shown_window(program.pid, TITLE) is None:
            fail("Esc in the table closed the main window")
        print("note length table: all checks passed")
    finally:
        program.terminate()
        program.wait(10)


if __name__ == "__main__":
    main()
