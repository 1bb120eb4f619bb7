"""The Parts tables' checks on a small tree: the file check is quiet on every way a row may name a file and loud
on a row whose file has gone, naming the table's line; the index check names every Part of the index that no row
of docs/parts.md covers."""

import importlib.util
import os
import tempfile
import unittest
from pathlib import Path

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-parts", "check-parts.py")
spec = importlib.util.spec_from_file_location("check_parts", CHECKER)
check_parts = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_parts)

FILES = [
    "app/components/pages/workout-page/WorkoutPage.qml",
    "app/components/pages/workout-page/workout-page.view-model.h",
    "app/components/pages/workout-page/workout-page.view-model.cpp",
    "app/components/pages/workout-page/overview/Overview.qml",
    "backend/functions/routine-functions.cpp",
    "tests/e2e/home-road.e2e.cpp",
]

TABLE = """# Parts

Paths are under `app/` unless they start with `tests/` or `backend/`. "WP" is
`components/pages/workout-page/`, "OV" is `WP/overview/`.

| Part | Where it lives | How a user reaches it | Tests |
|---|---|---|---|
| 1.1 Root | `backend/functions/routine-functions.cpp`, `tests/e2e/home-road.e2e.cpp` | `app/gone.cpp` | `Suite.Name` |
| 1.2 Base | `components/pages/workout-page/WorkoutPage.qml` | Home | - |
| 1.3 Short | `WP/workout-page.view-model.{h,cpp}`, `OV/Overview.qml`, `WorkoutPage` type | Home | - |
| 1.4 Globs | `backend/functions/*-functions.cpp`, `WP/workout-page.view-model.*`, `WP/overview/` | Home | - |
| 1.5 Ends | `Overview.qml`, `workout-page/overview/Overview.qml`, `std::vector`, `open()` | Home | - |
| 1.6 Gone | `WP/OldPage.qml`, `WP/workout-page.view-model.{h,mm}` | Home | - |
| 1.7 Pipe | `a | b`, `backend/gone/x.cpp` | Home | - |

| Elsewhere | Files |
|---|---|
| not checked | `nothing/here.cpp` |
"""


class PartsTable(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        for name in FILES:
            path = Path(self.folder.name) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("")
        self.tree = check_parts.Tree(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_only_the_gone_files_of_the_where_column_are_named_with_their_lines(self):
        self.assertEqual(check_parts.findings_of(TABLE, self.tree),
                         [(13, "WP/OldPage.qml"), (13, "WP/workout-page.view-model.mm"), (14, "backend/gone/x.cpp")])

    def test_a_renamed_file_is_found_in_a_row_that_was_quiet(self):
        old = Path(self.folder.name) / FILES[3]
        old.rename(old.with_name("Summary.qml"))
        tree = check_parts.Tree(self.folder.name)
        lines = sorted({line for line, _ in check_parts.findings_of(TABLE, tree)})
        self.assertEqual(lines, [10, 12, 13, 14])

    def test_the_whole_check_fails_on_a_table_in_the_docs_and_passes_without_one(self):
        self.assertEqual(check_parts.main(["check-parts", self.folder.name]), 0)
        docs = Path(self.folder.name) / "docs" / "parts"
        docs.mkdir(parents=True)
        (docs / "sweep-a.md").write_text(TABLE)
        self.assertEqual(check_parts.main(["check-parts", self.folder.name]), 1)


INDEX = """# A comment line, and a blank one

3.101 Alpha
3.120 Beta
3.121 Gamma
3.122 Delta
8.221 Texts of a question
8.226 Texts of a log
12.115 Epsilon
39.101 Zeta one
39.102 Zeta two
39.103 Zeta three
"""

ROWS = """| Part | Where it lives | How a user reaches it | Tests |
|---|---|---|---|
| 3.101 Alpha | - | - | - |
| 3.120, 3.121 and 3.122 Beta, Gamma, Delta | - | - | - |
| 8.220 to 8.225 question texts | - | - | - |
| 8.226 log texts | - | - | - |
| 12.115 Epsilon | - | - | - |
| 39.101 / 39.102 Zeta one and two | - | - | - |
| 39.103 Zeta three | - | - | - |
"""


class PartsIndex(unittest.TestCase):
    def test_rows_cover_single_parts_ranges_and_lists(self):
        self.assertEqual(check_parts.parts_without_rows(INDEX, ROWS), [])

    def test_each_part_whose_row_is_missing_is_named(self):
        cases = [
            ("| 3.101 Alpha |", [("3.101", "Alpha")]),
            ("| 8.220 to 8.225 question texts |", [("8.221", "Texts of a question")]),
            ("| 39.101 / 39.102 Zeta one and two |",
             [("39.101", "Zeta one"), ("39.102", "Zeta two")]),
            ("| 12.115 Epsilon |", [("12.115", "Epsilon")]),
        ]
        for row, missing in cases:
            with self.subTest(row=row):
                table = "\n".join(line for line in ROWS.splitlines() if not line.startswith(row))
                self.assertEqual(check_parts.parts_without_rows(INDEX, table), missing)

    def test_a_number_outside_the_part_column_or_after_the_name_covers_nothing(self):
        table = """| Part | Where it lives |
|---|---|
| Alpha 3.101 | `3.120` |

| Elsewhere | Part |
|---|---|
| 12.115 Epsilon | 39.103 |
"""
        self.assertEqual([number for number, _ in check_parts.parts_without_rows("3.101 A\n3.120 B\n12.115 C", table)],
                         ["3.101", "3.120", "12.115"])

    def test_a_range_of_one_subsystem_does_not_reach_into_the_next(self):
        table = "| Part |\n|---|\n| 8.220 to 8.225 texts |\n"
        self.assertEqual(check_parts.parts_without_rows("8.219 A\n8.222 B\n9.221 C", table),
                         [("8.219", "A"), ("9.221", "C")])


class WholeCheck(unittest.TestCase):
    def test_the_check_fails_on_a_part_of_the_index_without_its_row_in_docs_parts_md(self):
        with tempfile.TemporaryDirectory() as folder:
            docs = Path(folder) / "docs"
            (docs / "parts").mkdir(parents=True)
            (docs / "parts-index.txt").write_text(INDEX)
            (docs / "parts.md").write_text(ROWS)
            self.assertEqual(check_parts.main(["check-parts", folder]), 0)
            (docs / "parts.md").write_text(ROWS.replace("| 3.101 Alpha | - | - | - |\n", ""))
            # A sweep's table under docs/parts/ does not stand in for the row of the whole system's table.
            (docs / "parts" / "sweep-a.md").write_text(ROWS)
            self.assertEqual(check_parts.main(["check-parts", folder]), 1)
            (docs / "parts.md").unlink()
            self.assertEqual(check_parts.main(["check-parts", folder]), 1)

    def test_a_line_of_the_index_that_names_no_part_fails_the_check(self):
        with tempfile.TemporaryDirectory() as folder:
            docs = Path(folder) / "docs"
            docs.mkdir()
            (docs / "parts.md").write_text(ROWS)
            (docs / "parts-index.txt").write_text(INDEX + "12.x Epsilon\n")
            self.assertEqual(check_parts.index_of(INDEX + "12.x Epsilon\n")[1], [13])
            self.assertEqual(check_parts.main(["check-parts", folder]), 1)


if __name__ == "__main__":
    unittest.main()
