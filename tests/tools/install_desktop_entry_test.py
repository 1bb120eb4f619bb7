"""The user's desktop entry: it starts the program with the link it is given, and it becomes the handler of the
App's scheme without disturbing the other handlers the user chose."""

import configparser
import os
import shlex
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "install-desktop-entry"


class InstallDesktopEntry(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.data = Path(self.home.name) / "data"
        self.config = Path(self.home.name) / "config"

    def tearDown(self):
        self.home.cleanup()

    def install(self, program):
        env = dict(os.environ, XDG_DATA_HOME=str(self.data), XDG_CONFIG_HOME=str(self.config))
        subprocess.run([sys.executable, str(SCRIPT), program], env=env, check=True, capture_output=True)

    def entry(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.data / "applications" / "movara.desktop", encoding="utf-8")
        return parser["Desktop Entry"]

    def test_the_entry_handles_the_scheme_and_passes_the_link(self):
        for program in ["/opt/movara/bin/host", "/home/a user/Movara 100%/bin/host"]:
            with self.subTest(program=program):
                self.install(program)
                entry = self.entry()
                self.assertIn("x-scheme-handler/movara", entry["MimeType"].split(";"))
                # The desktop unquotes the line as a shell would, after turning "%%" into "%".
                words = shlex.split(entry["Exec"].replace("%%", "\0"))
                self.assertEqual([w.replace("\0", "%") for w in words], [program, "%u"])

    def test_the_handler_is_set_and_the_users_other_choices_stay(self):
        self.config.mkdir(parents=True)
        (self.config / "mimeapps.list").write_text(
            "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
            "x-scheme-handler/movara=old.desktop\ntext/html=browser.desktop\n", encoding="utf-8")
        self.install("/opt/movara/bin/host")
        self.install("/opt/movara/bin/host")
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.config / "mimeapps.list", encoding="utf-8")
        self.assertEqual(parser["Default Applications"]["x-scheme-handler/movara"], "movara.desktop")
        self.assertEqual(parser["Default Applications"]["text/html"], "browser.desktop")
        self.assertEqual(parser["Added Associations"]["text/plain"], "editor.desktop;")

    def test_a_user_without_a_mimeapps_list_gets_one(self):
        self.install("/opt/movara/bin/host")
        text = (self.config / "mimeapps.list").read_text(encoding="utf-8")
        self.assertEqual(text, "[Default Applications]\nx-scheme-handler/movara=movara.desktop\n")


if __name__ == "__main__":
    unittest.main()
