import QtQuick
import Movara.Shared

// One claim of the product landing page's chooser: its icon on a tinted square, and its text.
Row {
    id: root
    required property string icon
    required property string text
    readonly property Theme theme: ThemeBrightnessOverride.theme

    spacing: 14
    topPadding: 8
    bottomPadding: 8

    Rectangle {
        width: 36
        height: 36
        radius: 8
        color: Qt.rgba(root.theme.primaryAccent.r, root.theme.primaryAccent.g, root.theme.primaryAccent.b, 0.15)
        MaterialIcon {
            anchors.centerIn: parent
            name: root.icon
            size: 20
            color: root.theme.primaryAccent
        }
    }
    Text {
        width: root.width - 36 - root.spacing
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        color: "white"
        font.pixelSize: 15
        lineHeight: 1.3
        wrapMode: Text.Wrap
    }
}
