"""The layer check on a tiny tree: quiet on includes that go down, loud on each that runs up a layer."""

import importlib.util
import os
import subprocess
import sys
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-layers", "check-layers.py")
spec = importlib.util.spec_from_file_location("check_layers", CHECKER)
check_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_layers)

# A file per layer, each including only what lies below it, the ways the tree writes includes.
CLEAN_TREE = {
    "logging/logging.h": "#include <string>\n",
    "embedding/method-channel.h": '#include <string>\n',
    "backend/store.h": '#include "backend/serial-worker.h"\n',
    "backend/serial-worker.h": "",
    "host/services/documents/documents.service.h": '#include "embedding/method-channel.h"\n#include "backend/store.h"\n',
    "host/app-delegate.h": '#include "host/services/documents/documents.service.h"\n',
    "host/app-delegate.cpp": '#include "app-delegate.h"\n',
    "app/models/json.h": '#include <nlohmann/json.hpp>\n#include "logging/logging.h"\n',
    "app/models/content/set.model.h": '#include "models/json.h"\n#include "set.model.inl"\n',
    "app/models/content/set.model.inl": "",
    "app/utils/format.h": '#include "models/content/set.model.h"\n',
    "app/i18n/texts.h": '#include "i18n/translations.generated.h"\n#include "models/json.h"\n',
    "app/sdk/channel.h": '#include "embedding/method-channel.h"\n#include "utils/format.h"\n#include "i18n/texts.h"\n',
    "app/api/auth.h": '#include "sdk/channel.h"\n',
    "app/blocs/auth.state.h": '#include "api/auth.h"\n',
    "app/players/set.player.h": '#include "blocs/auth.state.h"\n',
    "app/components/shared/theme.h": '#include "players/set.player.h"\n',
    "app/root/services/app-services.h": '#include "components/shared/theme.h"\n#include "embedding/method-channel.h"\n',
    "app/root/services/app-services.cpp": '#include "root/services/app-services.h"\n',
    "app/root/my-app.state.h": '#include "root/services/app-services.h"\n',
    "app/root/my-app.state.cpp": '#include "my-app.state.h"\n',
    "app/main_movara.cpp": '#include "root/my-app.state.h"\n#include "players/set.player.h"\n',
    "tests/app/anything.test.cpp": '#include "root/services/app-services.h"\n#include "host/app-delegate.h"\n',
}


def write_tree(root, files):
    for path, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
        with open(os.path.join(root, path), "w", encoding="utf-8") as out:
            out.write(text)


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        write_tree(self.root, CLEAN_TREE)

    def tearDown(self):
        self.folder.cleanup()

    def run_checker(self):
        return subprocess.run([sys.executable, CHECKER, self.root], capture_output=True, text=True)

    def test_passes_on_a_tree_whose_includes_go_down(self):
        run = self.run_checker()
        self.assertEqual(run.returncode, 0, run.stdout + run.stderr)
        self.assertEqual(run.stdout, "")

    def test_fails_on_each_include_that_runs_up_or_beside(self):
        planted = {
            "logging/logging.h": '#include "embedding/method-channel.h"\n',
            "app/models/content/set.model.inl": '#include "utils/format.h"\n',
            "app/utils/format.h": '#include "models/json.h"\n\n#include "i18n/texts.h"\n',
            "app/sdk/channel.h": '#include "blocs/auth.state.h"\n',
            "app/api/auth.h": '#include <components/shared/theme.h>\n',
            "app/i18n/texts.h": '#include "root/services/app-services.h"\n',
            "app/components/shared/theme.h": '#include "players/set.player.h"\n#include "root/my-app.state.h"\n',
            "app/blocs/auth.state.h": '#include "host/app-delegate.h"\n#include "backend/store.h"\n',
            "host/app-delegate.h": '#include "sdk/channel.h"\n',
            "embedding/method-channel.h": '#include "backend/store.h"\n',
            "backend/store.h": '#include "utils/generated-not-in-tree.h"\n',
        }
        write_tree(self.root, planted)
        run = self.run_checker()
        self.assertEqual(run.returncode, 1)
        self.assertEqual(sorted(check_layers.check(self.root)), sorted([
            ("logging/logging.h", 1, "embedding/method-channel.h", "logging", "embedding"),
            ("app/models/content/set.model.inl", 1, "utils/format.h", "models", "utils"),
            ("app/utils/format.h", 3, "i18n/texts.h", "utils", "i18n"),
            ("app/sdk/channel.h", 1, "blocs/auth.state.h", "sdk", "blocs"),
            ("app/api/auth.h", 1, "components/shared/theme.h", "api", "components"),
            ("app/i18n/texts.h", 1, "root/services/app-services.h", "i18n", "root"),
            ("app/components/shared/theme.h", 2, "root/my-app.state.h", "components", "root"),
            ("app/blocs/auth.state.h", 1, "host/app-delegate.h", "blocs", "host"),
            ("app/blocs/auth.state.h", 2, "backend/store.h", "blocs", "backend"),
            ("embedding/method-channel.h", 1, "backend/store.h", "embedding", "backend"),
            ("backend/store.h", 1, "utils/generated-not-in-tree.h", "backend", "utils"),
            ("host/app-delegate.h", 1, "sdk/channel.h", "host", "sdk"),
        ]))
        self.assertIn('app/sdk/channel.h:1: includes "blocs/auth.state.h": sdk may not include blocs', run.stdout)


if __name__ == "__main__":
    unittest.main()
