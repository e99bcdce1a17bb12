#!/usr/bin/env python3
"""Writes the NSIS macros that install and remove the files of a staged
install folder, one by one: TavorinInstallFiles and TavorinRemoveFiles.

    nsis_files.py STAGE OUTPUT
"""
import os
import sys


def main():
    stage, output = sys.argv[1], sys.argv[2]
    folders = {}
    for root, _, names in os.walk(stage):
        relative = os.path.relpath(root, stage)
        folder = "" if relative == "." else relative.replace("/", "\\")
        folders[folder] = sorted(names)
    install = ["!macro TavorinInstallFiles"]
    remove = ["!macro TavorinRemoveFiles"]
    for folder in sorted(folders):
        target = "$INSTDIR" + ("\\" + folder if folder else "")
        if folders[folder]:
            install.append(f'  SetOutPath "{target}"')
        for name in folders[folder]:
            source = os.path.join(stage, folder.replace("\\", "/"), name)
            install.append(f'  File "{source}"')
            remove.append(f'  Delete "{target}\\{name}"')
    # The deepest folders first; RMDir leaves any folder that still holds
    # something of the user's.
    for folder in sorted(folders, key=lambda f: f.count("\\"), reverse=True):
        if folder:
            remove.append(f'  RMDir "$INSTDIR\\{folder}"')
    install.append("!macroend")
    remove.append("!macroend")
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(install + [""] + remove) + "\n")


if __name__ == "__main__":
    main()
