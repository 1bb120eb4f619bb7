import QtQuick
import Movara.Shared

// A chart's hint while it has nothing to show: an icon over a line of text, centred.
Column {
    id: root
    property string iconName
    property string text
    spacing: 16
    MaterialIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.iconName.length > 0
        name: root.iconName
        size: 64
        color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, Theme.textAlpha.a * 0.3)
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.text
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 16
        color: Theme.text
        opacity: 0.5
    }
}
