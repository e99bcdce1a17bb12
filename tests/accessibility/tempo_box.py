#!/usr/bin/python3
"""The tempo box as a screen reader meets it, over AT-SPI.

  session.sh tempo_box.py PATH-TO-TAVORIN PATH-TO-STAND-IN-ANALYSER

Starts a copy of the program with an audio file on its command line and a
copy of the stand-in analyser beside it that is unsure of its answer, then checks that the
box names its tempo, says it is not sure and what else the tempo may be,
and names its buttons; that choosing another tempo and Halve change what it
announces; and that Use as Target BPM pressed through the accessibility
action fills the field with the shown number; that the BPM the file's tag
holds is read out, and Write to File asks before replacing it and then says
what it wrote; that each line announces each change once. Exits non-zero on
the first check that fails.
"""
import os
import shutil
import sys
import tempfile
from collections import Counter

import pyatspi
from atspi import appeared, fail, pump, start, wait_for, walk, window_named


def rising_beats():
    """40 beats whose tempo rises evenly from 118 to 126 BPM."""
    beats = [0.25]
    for i in range(39):
        beats.append(beats[-1] + 60.0 / (118.0 + 8.0 * i / 38))
    return ",".join("%.3f" % b for b in beats)


BEATS = rising_beats()
# What a screen reader hears of the plot of those beats' tempo.
PLOT = "Tempo from 118 to 126 BPM, rising"


def analyser_plan(folder):
    """Notes the arguments of a write and answers that it wrote 46.0, the tempo
    the checks below ask for; notes those of a detection and answers it."""
    steps = [
        ("when", "--tempo"),
        ("write", os.path.join(folder, "write-args"), "{args}"),
        ("out", '{"path":"x","bpm":46.0,"tag_bpm":120,"written":true,"written_bpm":46.0}'),
        ("exit", "0"),
        ("when",),
        ("write", os.path.join(folder, "args"), "{args}"),
        ("out", '{"path":"x","bpm":124.0,"confidence":0.3,"seconds":3.871,"sample_rate":44100,'
                '"channels":2,"alternatives":[62.0,248.0,92.0,46.0],"varies":{"min":118.0,"max":126.0},'
                '"tag_bpm":120,"written":false,"written_bpm":124,"beats":[%s],"downbeats":[]}' % BEATS),
    ]
    return "".join("\t".join(step) + "\n" for step in steps)


BUTTONS = ["Use 92.0 instead", "Use 46.0 instead", "Double", "Halve", "Times three halves", "Times two thirds",
           "Times four thirds", "Times three quarters", "Use as Original BPM", "Use as Target BPM",
           "Use for Note / Measure", "Save Tempo Map…", "Write to File", "Close"]


def showing(node, role):
    return [n for n in walk(node) if n.getRoleName() == role and n.getState().contains(pyatspi.STATE_SHOWING)]


def labels(node):
    return [n.name for n in showing(node, "label")]


def buttons_of(node):
    return {n.name: n for n in showing(node, "push button")}


def main():
    folder = tempfile.mkdtemp(prefix="tavorin-tempo-")
    try:
        program = os.path.join(folder, "tavorin")
        shutil.copy(sys.argv[1], program)
        shutil.copy(sys.argv[2], os.path.join(folder, "tavorin-bpm"))
        with open(os.path.join(folder, "tavorin-bpm.plan"), "w", encoding="utf-8") as f:
            f.write(analyser_plan(folder))
        audio = os.path.join(folder, "with space", "-x beat.wav")
        os.makedirs(os.path.dirname(audio))
        open(audio, "wb").close()

        proc = start(program, audio, XDG_CONFIG_HOME=os.path.join(folder, "config"), PATH="/usr/bin:/bin")
        try:
            box = appeared(proc, lambda: window_named(proc.pid, "Tempo of -x beat.wav"),
                           "no box titled 'Tempo of -x beat.wav'")
            # Which lines announced a new name, once per announcement. Qt's
            # events carry no name, and the one read as an event arrives may
            # already be a later one: each line is told by its last.
            heard = []

            def on_name(event):
                if event.source.getRoleName() == "label":
                    heard.append(event.source)

            pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
            shown = labels(box)
            if shown != ["Detected BPM 124.0, varies from 118.0 to 126.0", "Not sure: it may also be 92.0 or 46.0",
                         PLOT, "Tagged BPM 120"]:
                fail("the box reads %r" % shown)
            buttons = buttons_of(box)
            if sorted(buttons) != sorted(BUTTONS):
                fail("the box's buttons are %r" % sorted(buttons))
            with open(os.path.join(folder, "args"), encoding="utf-8") as f:
                args = f.read().splitlines()
            if args != ["--json", "--write-tags", "--progress", "--dry-run", "--overwrite", "--beats", "--", audio]:
                fail("the analyser was given %r" % args)

            buttons["Use 92.0 instead"].queryAction().doAction(0)
            want = ["Detected BPM 92.0, varies from 87.5 to 93.5", "Not sure: it may also be 124.0 or 46.0", PLOT,
                    "Tagged BPM 120"]
            if not wait_for(lambda: labels(box) == want, 5):
                fail("after Use 92.0 instead the box reads %r" % labels(box))
            if not wait_for(lambda: "Use 124.0 instead" in buttons_of(box), 5):
                fail("after Use 92.0 instead the box's buttons are %r" % sorted(buttons_of(box)))
            buttons["Halve"].queryAction().doAction(0)
            # The tempo shown is no longer named as what it may also be.
            want = ["BPM 46.0, moved from the detected 92.0, varies from 43.8 to 46.7", "Not sure: it may also be 124.0",
                    PLOT, "Tagged BPM 120"]
            if not wait_for(lambda: labels(box) == want, 5):
                fail("after Halve the box reads %r" % labels(box))
            buttons["Use as Target BPM"].queryAction().doAction(0)
            main_window = window_named(proc.pid, "Quelbrook Tavorin")
            fields = {n.name: n for n in walk(main_window) if n.getRoleName() == "text"}

            def text(name):
                return fields[name].queryText().getText(0, -1)

            if not wait_for(lambda: text("Target BPM") == "46.0" and text("Stretch %") == "260.86%", 5):
                fail("Target BPM reads %r and Stretch %% %r" % (text("Target BPM"), text("Stretch %")))
            buttons["Write to File"].queryAction().doAction(0)
            question = wait_for(lambda: window_named(proc.pid, "Write to File"), 10)
            if question is None:
                fail("Write to File asked nothing before replacing the tagged BPM")
            asked = [n.name for n in walk(question) if "already holds" in n.name]
            if asked != ["-x beat.wav already holds BPM 120. Replace it with BPM 46.0?"]:
                fail("the question reads %r" % asked)
            buttons_of(question)["Replace"].queryAction().doAction(0)
            want = ["BPM 46.0, moved from the detected 92.0, varies from 43.8 to 46.7", "Not sure: it may also be 124.0",
                    PLOT, "Tagged BPM 46", "Wrote BPM 46 to the file."]
            if not wait_for(lambda: labels(box) == want, 10):
                fail("after Write to File the box reads %r" % labels(box))
            # Two choices, the status while writing and once written, the tag written.
            pump(1.0)
            lines = showing(box, "label")
            counts = Counter(line.name for line in heard if line in lines)
            if counts != {want[0]: 2, want[1]: 2, want[3]: 1, want[4]: 2}:
                fail("the box's lines announced %r, each change once expected" % dict(counts))
            with open(os.path.join(folder, "write-args"), encoding="utf-8") as f:
                args = f.read().splitlines()
            if args != ["--json", "--write-tags", "--tempo", "46.0", "--overwrite", "--", audio]:
                fail("the analyser was asked to write with %r" % args)
            buttons["Close"].queryAction().doAction(0)
            if not wait_for(lambda: window_named(proc.pid, "Tempo of -x beat.wav") is None, 5):
                fail("Close left the box open")
            print("tempo box: all checks passed")
        finally:
            proc.terminate()
            proc.wait(10)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
