import QtQuick
import Movara.Shared

// A round-ended dark pill of the player's top bar: an icon and, where given, a label; the whole pill is
// the tap target.
Rectangle {
    id: root
    required property string icon
    property string label: ""

    signal clicked()

    readonly property bool hasLabel: root.label.length > 0

    implicitWidth: pillRow.implicitWidth + (root.hasLabel ? 32 : 24)
    implicitHeight: pillRow.implicitHeight + 20
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.55)

    Row {
        id: pillRow
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon { name: root.icon; size: 22; color: "white"; anchors.verticalCenter: parent.verticalCenter }
        Text {
            visible: root.hasLabel
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: "white"
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
