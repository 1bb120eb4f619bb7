import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A switch row whose title explains itself: a click on the title or its info symbol opens the help text,
// a click on the switch toggles it.
Column {
    id: root
    required property string title
    property string subtitle
    property string helpTitle
    property string helpText
    property bool value: false
    property color color: Theme.background10
    property real titleInset: Theme.spacing.l

    signal toggled(bool value)

    bottomPadding: Theme.spacing.s

    MyCard {
        width: root.width
        implicitHeight: Math.max(help.implicitHeight + 2 * Theme.spacing.m, toggle.implicitHeight)
        color: root.color
        radius: 0

        HelpItem {
            id: help
            objectName: "switchTileHelp"
            x: root.titleInset
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 2 * root.titleInset - toggle.width)
            helpTitle: root.helpTitle
            helpText: root.helpText
            Column {
                Text {
                    objectName: "switchTileTitle"
                    text: root.title
                    font.family: Theme.titleMedium.font.family
                    font.weight: Theme.titleMedium.font.weight
                    font.pixelSize: 14
                    color: Theme.titleMedium.color
                }
                Text {
                    objectName: "switchTileSubtitle"
                    visible: root.subtitle.length > 0
                    text: root.subtitle
                    font: Theme.bodySmall.font
                    color: Qt.alpha(Theme.text, 0.6)
                }
            }
        }
        KitSwitch {
            id: toggle
            objectName: "switchTileSwitch"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing.s
            anchors.verticalCenter: parent.verticalCenter
            checked: root.value
            onToggled: root.toggled(checked)
        }
    }
}
