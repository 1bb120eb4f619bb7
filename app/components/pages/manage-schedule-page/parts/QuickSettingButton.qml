import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// One pill of the quick settings bar: icon, label and a drop-down arrow.
AbstractButton {
    id: root
    property string iconName
    property string label

    implicitHeight: 40
    implicitWidth: row.implicitWidth + 24
    background: Rectangle {
        radius: height / 2
        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, root.down ? 0.28 : 0.16)
    }
    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 6
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.iconName; size: 16; color: Theme.primaryAccent }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.label
                font: Theme.labelLarge.font
                color: Theme.primaryAccent
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_drop_down"; size: 20; color: Theme.primaryAccent }
        }
    }
}
