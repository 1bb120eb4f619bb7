import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// A switch row of the prescription form: the whole row is the control, the switch only shows its state.
Item {
    id: root
    property string iconName
    required property string label
    property string sublabel
    required property bool checked

    signal toggled()

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.xs

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.spacing.s
        MaterialIcon {
            visible: root.iconName !== ""
            name: root.iconName
            size: Theme.sizes.iconMedium
            color: Theme.textAlpha
        }
        Column {
            Layout.fillWidth: true
            Text { width: parent.width; text: root.label; wrapMode: Text.Wrap; color: Theme.text; font: Theme.titleSmall.font }
            Text {
                visible: root.sublabel !== ""
                width: parent.width
                text: root.sublabel
                wrapMode: Text.Wrap
                color: Theme.textAlpha
                font: Theme.bodySmall.font
            }
        }
        KitSwitch {
            objectName: "switch"
            // The row above takes every touch; the switch only shows the state.
            checked: root.checked
            Material.accent: Theme.primaryAccent
        }
    }
    MouseArea {
        objectName: "toggleArea"
        anchors.fill: parent
        onClicked: root.toggled()
    }
}
