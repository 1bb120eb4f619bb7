import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A filled button with an optional icon before its label; the tonal form sits on a tint of the accent with
// the label in the accent, the plain one on the accent itself.
Button {
    id: root
    property string iconName
    property bool tonal: false
    property color accent: Theme.primaryAccent

    readonly property color fill: root.tonal ? Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.16) : root.accent
    readonly property color ink: root.tonal ? root.accent : Theme.colorForBackground(root.accent)

    topInset: 0
    bottomInset: 0
    implicitHeight: Theme.sizes.control
    leftPadding: Theme.spacing.l
    rightPadding: Theme.spacing.l
    font: Theme.labelLarge.font
    background: Rectangle {
        radius: Theme.shapes.pill
        color: root.fill
        opacity: !root.enabled ? 0.5 : root.down ? 0.85 : root.hovered ? 0.93 : 1
    }
    // Sized by the row's own content, not by childrenRect: the row is centred in this item, so its place
    // hangs on this item's size, and a size taken from the place loops.
    contentItem: Item {
        implicitWidth: kitButtonRow.implicitWidth
        implicitHeight: kitButtonRow.implicitHeight
        Row {
            id: kitButtonRow
            anchors.centerIn: parent
            spacing: Theme.spacing.s
            MaterialIcon {
                objectName: "kitButtonIcon"
                visible: root.iconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: Theme.sizes.iconMedium
                color: root.ink
            }
            Text {
                objectName: "kitButtonLabel"
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font: root.font
                color: root.ink
            }
        }
    }
}
