import QtQuick
import Movara.Shared

// The button of a row's actions menu: the dots and the hover and focus halo, one painted item whose look the
// rows share. The menu is made only when it is opened.
SymbolButton {
    id: menuButton
    required property ListRowCells row
    objectName: "rowMenuButton"
    // The row places it and shows it while it shows its values.
    // The header keeps this place for it; the row's own margin makes up the rest.
    implicitWidth: Theme.spacing.xxl - Theme.spacing.s
    implicitHeight: 40
    text: "\u22ee"
    font: Theme.titleMedium.font
    color: Theme.text
    tint: Theme.textAlpha
    tintSize: 28
    Accessible.role: Accessible.Button
    Accessible.name: "\u22ee"
    Accessible.focusable: true
    Accessible.onPressAction: menuButton.openMenu()
    onClicked: menuButton.openMenu()
    function openMenu() {
        const menu = ListRowComponents.of("ListRowActionsMenu").createObject(menuButton, { row: menuButton.row })
        menu.closed.connect(menu.destroy)
        menu.open()
    }
}
