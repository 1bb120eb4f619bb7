#!/usr/bin/env python3
"""Fails on a C++ source file that no CMakeLists.txt lists.

Libraries list their sources by name, so a new file that is not added to its list is silently left out of
the build, tests included. Each .cpp file must be named in the nearest CMakeLists.txt at or above its folder,
by its path from that file's folder.
"""

import argparse
import os
import re
import sys

SKIPPED = {".git", "build"}


def unlisted(root):
    missing = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if d not in SKIPPED and not d.startswith("build"))
        for name in sorted(files):
            if not name.endswith(".cpp"):
                continue
            owner = folder
            while not os.path.isfile(os.path.join(owner, "CMakeLists.txt")) and os.path.abspath(owner) != os.path.abspath(root):
                owner = os.path.dirname(owner)
            listing = os.path.join(owner, "CMakeLists.txt")
            if not os.path.isfile(listing):
                continue
            written = os.path.relpath(os.path.join(folder, name), owner).replace(os.sep, "/")
            with open(listing, encoding="utf-8") as cmake:
                names = set(re.findall(r"[^\s()\"]+", cmake.read()))
            if written not in names:
                missing.append((os.path.relpath(os.path.join(folder, name), root), os.path.relpath(listing, root)))
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    missing = unlisted(parser.parse_args().root)
    for source, listing in missing:
        print(f"{source}: not listed in {listing}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
