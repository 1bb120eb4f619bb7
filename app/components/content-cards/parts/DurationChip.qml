import QtQuick
import Movara.Shared

// One part of a workout's duration: its icon, "Mobility: 10 min", on a pale pill of its colour.
Rectangle {
    id: root
    required property string label
    required property string value
    required property string iconAsset
    property color chipColor: Theme.secondaryAccent

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: 20
    color: Qt.rgba(root.chipColor.r, root.chipColor.g, root.chipColor.b, 0.1)
    border.width: 1
    border.color: Qt.rgba(root.chipColor.r, root.chipColor.g, root.chipColor.b, 0.3)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        SvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            path: root.iconAsset
            size: 16
            color: root.chipColor
        }
        Text {
            objectName: "durationChipText"
            anchors.verticalCenter: parent.verticalCenter
            text: root.label + ": " + root.value
            font.family: Theme.bodyMedium.font.family
            font.pixelSize: Theme.bodyMedium.font.pixelSize
            font.weight: Font.DemiBold
            color: root.chipColor
        }
    }
}
