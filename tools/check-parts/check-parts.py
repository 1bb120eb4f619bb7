#!/usr/bin/env python3
"""Every file the Parts tables name must exist.

The tables (docs/parts.md and docs/parts/*.md) say for each Part where it lives. A file renamed or removed
without its row following leaves the table pointing at nothing; this check names each such row.

In a table whose header has a "Where it lives" column, every backticked token of that column that looks like a
path (it has a "/" or a file extension) must name an existing file or folder of the tree. A token may be:
- relative to the tree's root (`backend/x.cpp`);
- relative to the table's base, given once in its text as "Paths are under `app/` ...";
- started by an abbreviation given once in its text as "`WP` is `components/pages/workout-page/`" (or with the
  name in double quotes; a value may itself start with an abbreviation);
- a glob (`tests/e2e/*-road.e2e.cpp`), or with braces (`view-model.{h,cpp}`), each choice of which must exist;
- the end of a path (`MainPage.qml`, `home-page/parts/Card.qml`), which must end the path of a file or folder
  somewhere in the tree.
"""

import fnmatch
import os
import re
import sys
from pathlib import Path

PATH_EXTENSIONS = {
    "c", "cc", "cpp", "h", "hpp", "qml", "js", "mjs", "py", "json", "txt", "md", "cmake", "sql", "sh", "svg",
    "png", "jpg", "webp", "mp4", "ts", "qrc", "ini", "yaml", "yml", "csv", "glsl", "frag", "vert", "in",
}
SKIPPED_DIRS = {".git", "node_modules"}
ABBREVIATION = re.compile(r'["`](\w+)["`]\s+is\s+`([^`]+/)`')
BASE = re.compile(r"[Pp]aths\s+are\s+under\s+`([^`]+/)`")
TOKEN = re.compile(r"`([^`]+)`")


def is_path_like(token):
    if " " in token or "::" in token or "(" in token:
        return False
    if "/" in token:
        return True
    suffix = token.rsplit(".", 1)[-1] if "." in token else ""
    return suffix in PATH_EXTENSIONS or "{" in suffix


def expand_braces(token):
    match = re.search(r"\{([^{}]*)\}", token)
    if not match:
        return [token]
    head, tail = token[: match.start()], token[match.end():]
    return [expanded for choice in match.group(1).split(",") for expanded in expand_braces(head + choice + tail)]


class Tree:
    """The tree's files and folders, by their paths from its root and by their last names."""

    def __init__(self, root):
        self.root = Path(root)
        self.paths = set()
        self.by_name = {}
        for folder, dirs, files in os.walk(self.root):
            dirs[:] = [d for d in dirs if d not in SKIPPED_DIRS and not d.startswith("build")]
            relative = Path(folder).relative_to(self.root).as_posix()
            for name in dirs + files:
                path = name if relative == "." else f"{relative}/{name}"
                self.paths.add(path)
                self.by_name.setdefault(name, []).append(path)

    def has(self, fragment):
        """Whether a path of the tree is `fragment` or ends with "/" + `fragment` (globs allowed)."""
        fragment = fragment.rstrip("/")
        name = fragment.rsplit("/", 1)[-1]
        if any(c in name for c in "*?["):
            pool = self.paths
        else:
            pool = self.by_name.get(name, [])
        return any(fnmatch.fnmatchcase(path, fragment) or fnmatch.fnmatchcase(path, "*/" + fragment)
                   for path in pool)


class Table:
    """What a table file says about its paths: its base and its abbreviations."""

    def __init__(self, text):
        self.abbreviations = dict(ABBREVIATION.findall(text))
        base = BASE.search(text)
        self.base = base.group(1) if base else ""

    def unabbreviated(self, token):
        for _ in range(len(self.abbreviations) + 1):
            first, _, rest = token.partition("/")
            if first not in self.abbreviations:
                return token
            token = self.abbreviations[first] + rest
        return token

    def candidates(self, token):
        token = self.unabbreviated(token)
        yield token
        if self.base and not token.startswith(self.base):
            yield self.base + token


def names_a_file(tree, table, token):
    return any(tree.has(candidate) for candidate in table.candidates(token))


def where_column(header_cells):
    for index, cell in enumerate(header_cells):
        if "where it lives" in cell.lower():
            return index
    return None


def cells_of(line):
    # A pipe inside backticks belongs to the cell's text, not to the table.
    cells, current, quoted = [], "", False
    for char in line.strip().strip("|"):
        if char == "`":
            quoted = not quoted
        if char == "|" and not quoted:
            cells.append(current)
            current = ""
        else:
            current += char
    cells.append(current)
    return cells


def findings_of(text, tree):
    """(line number, token) of every path of a "Where it lives" cell that names nothing."""
    table = Table(text)
    findings, column = [], None
    lines = text.splitlines()
    for number, line in enumerate(lines, start=1):
        if not line.lstrip().startswith("|"):
            column = None
            continue
        cells = cells_of(line)
        if column is None:
            column = where_column(cells)
            if column is None:
                column = -1
            continue
        if column < 0 or column >= len(cells) or set(cells[column].strip()) <= set("-: "):
            continue
        for token in TOKEN.findall(cells[column]):
            token = token.strip()
            if not is_path_like(token):
                continue
            for choice in expand_braces(token):
                if not names_a_file(tree, table, choice):
                    findings.append((number, choice))
    return findings


def table_files(root):
    docs = Path(root) / "docs"
    files = [docs / "parts.md"] if (docs / "parts.md").exists() else []
    return files + sorted((docs / "parts").glob("*.md"))


def main(argv):
    root = argv[1] if len(argv) > 1 else os.getcwd()
    tree = Tree(root)
    failed = False
    for path in table_files(root):
        for number, token in findings_of(path.read_text(encoding="utf-8"), tree):
            print(f"{path.relative_to(root)}:{number}: `{token}` names no file of the tree")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
