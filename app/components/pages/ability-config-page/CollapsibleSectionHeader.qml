import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The tappable header of a per-phase section of a program ability card. The header draws its texts, help
// symbol and arrow itself; the item delegate that shows the press and the help button are made where they
// are first pointed at, focused or pressed.
SectionHeader {
    id: root

    name: root.title + " " + root.label
    control: ItemDelegate {
        id: delegate
        // Read by screen readers; the header draws the texts.
        text: root.name
        // A tab stop, as the header it stands in.
        focusPolicy: Qt.StrongFocus
        background: FirstTouchRipple {
            control: delegate
            implicitHeight: root.Material.delegateHeight
        }
        contentItem: Item {}
        onClicked: root.clicked()
    }
    helpControl: HelpItemButton { title: root.helpTitle; helpText: root.helpText }
}
