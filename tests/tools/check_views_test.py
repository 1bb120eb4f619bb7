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

    def test_the_tree_is_walked_from_app(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "app", "components", "pages", "stats")
            os.makedirs(folder)
            with open(os.path.join(folder, "StatsPage.qml"), "w", encoding="utf-8") as view:
                view.write("Item {\n    Dialog {}\n}\n")
            self.assertEqual(check_views.check(root),
                             [(os.path.join("app", "components", "pages", "stats", "StatsPage.qml"), 2,
                               check_views.findings_of("Item {\n    Dialog {}\n}\n")[0][1])])


if __name__ == "__main__":
    unittest.main()
