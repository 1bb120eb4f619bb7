import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A labelled part of a mistake's explanation: an icon, then the label in the accent colour over the text.
RowLayout {
    id: root
    required property string icon
    required property color accent
    required property string label
    required property string text

    spacing: 8
    MaterialIcon { Layout.alignment: Qt.AlignTop; name: root.icon; size: 16; color: root.accent }
    Column {
        Layout.fillWidth: true
        spacing: 2
        Text {
            text: root.label
            font.family: Theme.labelSmall.font.family
            font.pixelSize: Theme.labelSmall.font.pixelSize
            font.weight: Font.DemiBold
            color: root.accent
        }
        Text {
            objectName: "mistakeExplanationText"
            width: parent.width
            text: root.text
            font: Theme.bodySmall.font
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
}
