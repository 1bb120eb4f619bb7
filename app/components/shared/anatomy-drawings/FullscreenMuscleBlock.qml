import QtQuick
import Movara.Texts
import Movara.Shared

// The trained or stretched block of the full-screen figures: its title with the primary and secondary
// circles, then one chip per muscle, the secondary ones at 0.6 opacity.
Column {
    id: root
    property string title: ""
    property color accent: Theme.secondaryAccent
    property var chips: []
    readonly property color faded: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.6)

    spacing: 8

    Row {
        width: parent.width
        spacing: 8
        Text {
            width: parent.width - primaryKey.width - secondaryKey.width - 16
            text: root.title
            font: Theme.titleSmall.font
            color: Theme.text
            elide: Text.ElideRight
        }
        Row {
            id: primaryKey
            spacing: 4
            Rectangle { width: 8; height: 8; radius: 4; color: root.accent; anchors.verticalCenter: parent.verticalCenter }
            Text { text: Texts.program.primary; font: Theme.bodySmall.font; color: Theme.text }
        }
        Row {
            id: secondaryKey
            spacing: 4
            Rectangle { width: 8; height: 8; radius: 4; color: root.faded; anchors.verticalCenter: parent.verticalCenter }
            Text { text: Texts.program.secondary; font: Theme.bodySmall.font; color: Theme.text }
        }
    }
    Flow {
        width: parent.width
        Repeater {
            model: root.chips
            delegate: MyChip {
                required property var modelData
                objectName: "muscleChip"
                title: modelData.text
                color: modelData.primary ? root.accent : root.faded
            }
        }
    }
}
