#!/usr/bin/env python3
"""Every file the Parts tables name must exist, and every Part has a row in docs/parts.md.

The tables (docs/parts.md and docs/parts/*.md) say for each Part where it lives. A file renamed or removed
without its row following leaves the table pointing at nothing; this check names each such row.

docs/parts-index.txt lists every Part by number and name, one a line ("12.115 Name"; "#" starts a comment).
Each must have a row in a table of docs/parts.md whose header has a "Part" column: the column's cell starts with
the Part's number, or with a range of one subsystem that holds it ("8.220 to 8.225", "39.101 / 39.102",
"3.120, 3.121"). A Part added to the index without its row, or a row dropped, is named.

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
PART_NUMBER = r"(\d+)\.(\d+)"
# The Part numbers a row's first cell starts with: single numbers and ranges, joined by ",", "/" or "and".
PART_LEAD = re.compile(rf"\s*{PART_NUMBER}(?:\s*(?:to|–|-)\s*{PART_NUMBER})?(?:\s*(?:,|/|and)\s*)?")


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


def part_column(header_cells):
    for index, cell in enumerate(header_cells):
        if cell.strip().lower() == "part":
            return index
    return None


def parts_of_cell(cell):
    """The Part numbers a "Part" cell names, as (subsystem, first, last) ranges."""
    ranges, position = [], 0
    while True:
        match = PART_LEAD.match(cell, position)
        if not match or match.end() == position:
            return ranges
        subsystem, first = int(match.group(1)), int(match.group(2))
        if match.group(3) is not None and int(match.group(3)) == subsystem:
            ranges.append((subsystem, first, int(match.group(4))))
        else:
            ranges.append((subsystem, first, first))
            if match.group(3) is not None:
                ranges.append((int(match.group(3)), int(match.group(4)), int(match.group(4))))
        position = match.end()


def rows_of(text):
    """Every (subsystem, first, last) range of the "Part" cells of the text's tables."""
    ranges, column = [], None
    for line in text.splitlines():
        if not line.lstrip().startswith("|"):
            column = None
            continue
        cells = cells_of(line)
        if column is None:
            column = part_column(cells)
            column = -1 if column is None else column
            continue
        if 0 <= column < len(cells):
            ranges.extend(parts_of_cell(cells[column]))
    return ranges


INDEX_LINE = re.compile(r"(\d+\.\d+)\s+(\S.*)")


def index_of(text):
    """(number, name) of every Part of the index, and the numbers of its lines that name no Part."""
    parts, malformed = [], []
    for number, line in enumerate(text.splitlines(), start=1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        match = INDEX_LINE.fullmatch(line)
        if match:
            parts.append((match.group(1), match.group(2).strip()))
        else:
            malformed.append(number)
    return parts, malformed


def parts_without_rows(index_text, table_text):
    ranges = rows_of(table_text)
    missing = []
    for number, name in index_of(index_text)[0]:
        subsystem, _, part = number.partition(".")
        if not any(s == int(subsystem) and first <= int(part) <= last for s, first, last in ranges):
            missing.append((number, name))
    return missing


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
    index = Path(root) / "docs" / "parts-index.txt"
    if index.exists():
        table = Path(root) / "docs" / "parts.md"
        table_text = table.read_text(encoding="utf-8") if table.exists() else ""
        index_text = index.read_text(encoding="utf-8")
        for number in index_of(index_text)[1]:
            print(f"docs/parts-index.txt:{number}: names no Part (\"12.115 Name\")")
            failed = True
        for number, name in parts_without_rows(index_text, table_text):
            print(f"docs/parts.md: Part {number} {name} has no row")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
