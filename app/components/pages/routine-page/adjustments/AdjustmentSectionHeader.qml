import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A section of the program adjustments: a small icon on a tinted square and the section's title.
RowLayout {
    id: root
    required property string iconName
    required property string title

    spacing: Theme.spacing.s
    Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: 8
        color: Qt.alpha(Theme.primaryAccent, 0.12)
        MaterialIcon { anchors.centerIn: parent; name: root.iconName; size: 18; color: Theme.primaryAccent }
    }
    Text {
        Layout.fillWidth: true
        text: root.title
        font.pixelSize: Theme.titleMedium.font.pixelSize
        font.weight: Font.DemiBold
        color: Theme.text
        elide: Text.ElideRight
    }
}
