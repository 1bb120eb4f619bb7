import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// A setting that is on or off, with an optional explanation under its title.
Item {
    id: root
    required property string title
    property string subtitle
    required property bool checked

    signal toggled(bool on)

    implicitHeight: Math.max(56, texts.implicitHeight + 2 * Theme.spacing.s)

    Column {
        id: texts
        anchors { left: parent.left; right: toggle.left; rightMargin: Theme.spacing.s; verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width
            text: root.title
            font: Theme.bodyMedium.font
            color: Theme.text
            wrapMode: Text.WordWrap
        }
        Text {
            width: parent.width
            visible: root.subtitle !== ""
            text: root.subtitle
            font: Theme.bodySmall.font
            color: Theme.mutedText
            wrapMode: Text.WordWrap
        }
    }
    KitSwitch {
        id: toggle
        objectName: "switch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        checked: root.checked
        onToggled: root.toggled(toggle.checked)
    }
}
