import QtQuick
import Movara.Shared

// The "add from library" button's content, its symbol before its text in the accent colour, each centred on
// the height it is given: the drawn place and the button it makes show the same.
Row {
    id: root
    required property string text

    spacing: Theme.spacing.xs
    MaterialIcon { name: "add"; size: 18; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Theme.labelLarge.font
        color: Theme.primaryAccent
    }
}
