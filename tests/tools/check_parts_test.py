"""The Parts tables' file check on a small tree: quiet on every way a row may name a file, loud on a row whose
file has gone, naming the table's line."""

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
        (docs / "piece-01.md").write_text(TABLE)
        self.assertEqual(check_parts.main(["check-parts", self.folder.name]), 1)


if __name__ == "__main__":
    unittest.main()
