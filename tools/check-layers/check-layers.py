#!/usr/bin/env python3
"""Fails on an include that runs up a layer.

Every source file belongs to the layer of its folder; it may include its own layer's headers and those of
the layers below it, never one above or beside it. The build enforces the same through each layer
library's include root; this check names the offending line at once, before anything is compiled.
Tests and tools sit on top of everything and are not checked.
"""

import argparse
import os
import re
import sys

# Source folders, from the project root, and the layer each one belongs to; the longest match wins.
FOLDERS = {
    "logging": "logging",
    "embedding": "embedding",
    "backend": "backend",
    "host/services": "host-services",
    "host": "host",
    "app/models": "models",
    "app/utils": "utils",
    "app/i18n": "i18n",
    "app/sdk": "sdk",
    "app/api": "api",
    "app/generated": "api",
    "app/blocs": "blocs",
    "app/players": "blocs",
    "app/auto_router": "router",
    "app/components": "components",
    "app/root": "root",
    "app": "app",
}

# The layers directly below each layer; a layer may include everything reachable from here.
BELOW = {
    # The root logger, shared by host and App.
    "logging": [],
    "embedding": ["logging"],
    "backend": ["logging"],
    "host-services": ["embedding", "backend"],
    "host": ["host-services"],
    "models": ["logging"],
    "utils": ["models"],
    "i18n": ["models"],
    "sdk": ["utils", "i18n", "embedding"],
    "api": ["sdk"],
    "blocs": ["api"],
    "router": ["blocs"],
    "components": ["router"],
    # The composition root: start-up, the services, the root view's state and the page families' installers.
    "root": ["components"],
    # The library's entry, which starts the root.
    "app": ["root"],
}

# Folders that includes are written from: the App's from app/, everything else from the project root.
INCLUDE_ROOTS = ["app", "."]
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^">]+)[">]', re.MULTILINE)


def allowed_layers():
    allowed = {}
    for layer in BELOW:
        reachable, pending = {layer}, list(BELOW[layer])
        while pending:
            below = pending.pop()
            if below not in reachable:
                reachable.add(below)
                pending.extend(BELOW[below])
        allowed[layer] = reachable
    return allowed


def layer_of(path):
    """The layer of a path relative to the project root, or None outside every layer."""
    parts = path.replace(os.sep, "/").split("/")
    for length in range(len(parts) - 1, 0, -1):
        layer = FOLDERS.get("/".join(parts[:length]))
        if layer:
            return layer
    return None


def layer_of_include(root, including_file, written, quoted):
    """The layer of the header an include names: the file it resolves to, else its leading folders."""
    candidates = [os.path.join(os.path.dirname(including_file), written)] if quoted else []
    candidates += [os.path.join(include_root, written) for include_root in INCLUDE_ROOTS]
    for candidate in candidates:
        if os.path.isfile(os.path.join(root, candidate)):
            return layer_of(os.path.normpath(candidate))
    # Generated headers do not exist in the tree; their leading folders name the layer all the same.
    for include_root in INCLUDE_ROOTS:
        layer = layer_of(os.path.normpath(os.path.join(include_root, written)))
        if layer and layer != "app":
            return layer
    return None


def check(root):
    """Every upward include under root, as (file, line, written, file's layer, included layer)."""
    allowed = allowed_layers()
    found = []
    for top in sorted({folder.split("/")[0] for folder in FOLDERS}):
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders.sort()
            for name in sorted(files):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                layer = layer_of(path)
                if not layer:
                    continue
                with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
                    text = source.read()
                for match in INCLUDE.finditer(text):
                    written = match.group(2)
                    included = layer_of_include(root, path, written, match.group(1) == '"')
                    if included and included not in allowed[layer]:
                        line = text.count("\n", 0, match.start()) + 1
                        found.append((path, line, written, layer, included))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(os.path.dirname(__file__), "..", ".."),
                        help="the project root (default: this checkout)")
    root = parser.parse_args().root
    violations = check(root)
    for path, line, written, layer, included in violations:
        print(f"{path}:{line}: includes \"{written}\": {layer} may not include {included}, which is not below it")
    if violations:
        print(f"{len(violations)} include(s) run up a layer", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
