import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared

// A titled option with its explanation and a switch; a tap anywhere on an enabled row flips it. A locked
// option is always included: its switch keeps its colours, with a lock beside it, and nothing flips it.
Item {
    id: root
    property string title
    property string text
    property bool checked
    property bool interactive: true
    property bool locked: false
    signal toggled()

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        anchors.margins: Theme.spacing.m
        spacing: Theme.spacing.m
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                width: parent.width
                text: root.title
                font: Theme.titleSmall.font
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: root.text
                font: Theme.bodySmall.font
                color: Theme.mutedText
                wrapMode: Text.Wrap
            }
        }
        MaterialIcon {
            objectName: "optionLock"
            visible: root.locked
            name: "lock"
            size: Theme.sizes.iconSmall
            color: Theme.mutedText
        }
        KitSwitch {
            objectName: "optionSwitch"
            checked: root.checked
            checkable: !root.locked
            enabled: root.interactive || root.locked
            focusPolicy: root.locked ? Qt.NoFocus : Qt.StrongFocus
            Accessible.name: root.title
            onToggled: root.toggled()
        }
    }
    TapHandler {
        enabled: root.interactive && !root.locked
        onTapped: root.toggled()
    }
}
