#!/usr/bin/env python3
"""Checks the translation files: every entry finished and none left over,
in the files as they are and after lupdate has brought copies of them in
step with the sources; in each translation the placeholders and the
keyboard mnemonic of its source text; and that an ellipsis is one
character.

    check_ts.py LUPDATE SOURCES_LIST TS_FILE... [-- LUPDATE_OPTION...]
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

PLACEHOLDER = re.compile(r"%(?:n|[1-9])")


def mnemonics(text):
    """The letters marked with a single '&' ('&&' is a plain ampersand)."""
    return re.findall(r"&([^&])", text.replace("&&", ""))


def messages(path):
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def unsettled(path):
    """Entries that are not finished, or are left from texts gone from the sources."""
    faults = []
    for context, message in messages(path):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "obsolete", "vanished"):
            faults.append(f"{path.name}: {context}: {message.findtext('source')!r} is {kind}")
    return faults


def mismatched(path):
    """Translations that lose or add a placeholder or a mnemonic, or are empty."""
    faults = []
    for context, message in messages(path):
        source = message.findtext("source")
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.iter("numerusform")] if message.get("numerus") == "yes" \
            else [translation.text or ""]
        where = f"{path.name}: {context}: {source!r}"
        for text in forms:
            if not text.strip():
                faults.append(f"{where} has an empty translation")
                continue
            wanted = set(PLACEHOLDER.findall(source))
            if set(PLACEHOLDER.findall(text)) != wanted:
                faults.append(f"{where}: {text!r} does not hold the placeholders {sorted(wanted)}")
            if len(mnemonics(text)) != len(mnemonics(source)):
                faults.append(f"{where}: {text!r} marks {len(mnemonics(text))} mnemonics, "
                              f"the source {len(mnemonics(source))}")
    return faults


# An ellipsis is written "\u2026"; only the menu item the main window has
# always shown keeps its three points, and in English alone.
THREE_POINTS_KEPT = {"&About Tavorin..."}


def three_points(path):
    """Texts that write an ellipsis as three points."""
    faults = []
    for context, message in messages(path):
        source = message.findtext("source")
        translation = message.find("translation")
        forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
        if "..." in source and source not in THREE_POINTS_KEPT:
            faults.append(f"{path.name}: {context}: {source!r} writes an ellipsis as three points")
        faults += [f"{path.name}: {context}: {source!r}: {text!r} writes an ellipsis as three points"
                   for text in forms if "..." in text]
    return faults


def main(argv):
    options = argv[argv.index("--") + 1:] if "--" in argv else []
    arguments = argv[:argv.index("--")] if "--" in argv else argv
    lupdate, sources_list, ts_files = arguments[0], arguments[1], [Path(p) for p in arguments[2:]]
    sources = Path(sources_list).read_text().split()
    faults = []
    settled_before = set()
    for path in ts_files:
        before = unsettled(path)
        settled_before.update(before)
        faults += before + mismatched(path) + three_points(path)
    with tempfile.TemporaryDirectory() as folder:
        copies = [Path(folder) / path.name for path in ts_files]
        for path, copy in zip(ts_files, copies):
            shutil.copyfile(path, copy)
        # Without -no-obsolete, so that a text gone from the sources shows as vanished.
        run = subprocess.run([lupdate, *options, *sources, "-ts", *map(str, copies)],
                             capture_output=True, text=True)
        if run.returncode != 0:
            faults.append(f"lupdate failed: {run.stderr.strip()}")
        # What lupdate adds to what the files say already: texts new in the
        # sources, or gone from them.
        for copy in copies:
            faults += [f"after lupdate, {fault}" for fault in unsettled(copy) if fault not in settled_before]
    for fault in faults:
        print(fault)
    if any(fault.startswith("after lupdate") for fault in faults):
        print("The .ts files are not in step with the sources: "
              "cmake --build build --target update_translations, then translate what it marks unfinished.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
