"""The view check on small views: quiet on the kit's popups and buttons and on styles drawn by hand, loud on each
bare style popup or raised highlighted button, naming its line."""

import importlib.util
import os
import tempfile
import unittest

CHECKER = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "check-views", "check-views.py")
spec = importlib.util.spec_from_file_location("check_views", CHECKER)
check_views = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_views)


def lines_found(qml):
    return [line for line, _ in check_views.findings_of(qml)]


class PopupsAndButtons(unittest.TestCase):
    def test_kit_forms_and_hand_drawn_ones_pass(self):
        qml = """import QtQuick
Item {
    KitPopup { modal: true }
    KitMenu { MenuItem { text: Texts.app.general.edit } }
    KitComboBox { model: root.model.names }
    // A Popup { in a comment, and one in a text: "Dialog {"
    Popup {
        exit: null
        background: Rectangle { color: Theme.background10 }
    }
    ComboBox { popup: T.Popup { exit: null; background: PopupSurface {} } }
    Button { highlighted: true; background: Rectangle {} }
    Button { flat: true; highlighted: true }
    Button { highlighted: false }
    KitFilledButton { highlighted: true }
}
"""
        self.assertEqual(lines_found(qml), [])

    def test_bare_style_forms_are_named_by_line(self):
        qml = """import QtQuick
Item {
    Popup { modal: true }
    Menu {
        exit: null
    }
    Drawer { background: Rectangle {} }
    T.Dialog { title: "x" }
    ComboBox { model: 3 }
    Button { highlighted: root.chosen }
    component Sheet: Popup { }
    RoundButton {
        highlighted: true
    }
}
"""
        self.assertEqual(lines_found(qml), [3, 4, 7, 8, 9, 10, 11, 12])

    def test_a_repeater_in_a_popup_lays_its_items_out_with_a_positioner(self):
        popup_file = """KitPopup {
    ColumnLayout {
        Repeater { model: 3 }
        Column { Repeater { model: 3 } }
    }
}
"""
        page_file = """Item {
    ColumnLayout { Repeater { model: 3 } }
    KitPageDialog {
        contentItem: ColumnLayout {
            RowLayout {
                Repeater { model: 2 }
            }
        }
    }
}
"""
        self.assertEqual(lines_found(popup_file), [3])
        self.assertEqual(lines_found(page_file), [6])

    def test_the_tree_is_walked_from_app_and_the_listed_views_keep_their_texts(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "app", "components", "pages", "stats")
            os.makedirs(folder)
            view = 'Item {\n    Dialog {}\n    Text { text: "Weekly volume" }\n}\n'
            for name in ("StatsPage.qml", "StatsGallery.qml"):
                with open(os.path.join(folder, name), "w", encoding="utf-8") as out:
                    out.write(view)
            found = check_views.check(root, (["app/**/*Gallery.qml"], set()))
            self.assertEqual([(path, line) for path, line, _ in found],
                             [("app/components/pages/stats/StatsGallery.qml", 2),
                              ("app/components/pages/stats/StatsPage.qml", 2),
                              ("app/components/pages/stats/StatsPage.qml", 3)])

    def test_the_shipped_allow_list_reads(self):
        globs, literals = check_views.read_allowed()
        self.assertIn("app/**/*Gallery.qml", globs)
        self.assertIn("YouTube", literals)


class EnglishLiterals(unittest.TestCase):
    def found(self, qml, allowed=frozenset()):
        return [message.split('"')[1] for _, message in check_views.literal_findings(qml, set(allowed))]

    def test_shown_literals_are_named(self):
        qml = """Item {
    Text { text: "Up next"; color: "white" }
    Label { text: root.busy ? "Loading..." : Texts.app.general.done }
    Button { ToolTip.text: "Pause, then stop"; flat: true }
    KitDialog { title: root.name + " (copy)" }
    Field { placeholderText: "Your e-mail" }
}
"""
        self.assertEqual(self.found(qml), ["Up next", "Loading...", "Pause, then stop", " (copy)", "Your e-mail"])

    def test_keys_symbols_values_and_markup_are_not_texts(self):
        qml = """Item {
    Text { text: Texts.workout.upcomingExercise.upNext }
    Text { text: Texts.tree.mapText("constants.equipments", root.name) ?? root.name }
    Text { text: root.kind === "Warmup" ? Texts.a : Texts.b }
    MaterialIcon { name: "chevron_right"; text: "play_arrow" }
    Text { text: Texts.x + "<a href=\\"terms\\">" + Texts.y + "</a>" }
    Text { text: "\\ue5cd" }
    Text { text: "12 kg" ; objectName: "Heading Title" }
    // text: "In a comment"
    Text { text: "YouTube" }
}
"""
        self.assertEqual(self.found(qml, {"YouTube"}), ["12 kg"])


if __name__ == "__main__":
    unittest.main()
