import QtQuick
import Movara.Shared

// A small fact of the log's header: an icon and a label on a faint pill of the header's text colour.
Rectangle {
    id: root
    required property string icon
    required property string label
    required property color ink

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 14
    radius: 20
    color: Qt.rgba(root.ink.r, root.ink.g, root.ink.b, 0.14)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: root.icon; size: 14; color: root.ink }
        Text {
            objectName: "pillLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            font.family: Theme.labelMedium.font.family
            font.pixelSize: Theme.labelMedium.font.pixelSize
            font.weight: 600
            color: root.ink
        }
    }
}
