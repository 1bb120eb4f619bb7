import QtQuick
import QtQuick.Layouts
import Movara.Shared

// A section's heading on the catalogue product page: its icon, its title in bold and an optional badge.
RowLayout {
    id: root
    required property string icon
    required property string title
    property string badge: ""

    Layout.fillWidth: true
    spacing: 8

    MaterialIcon { name: root.icon; size: 20; color: Theme.text }
    Text { text: root.title; color: Theme.text; font.bold: true; font.pixelSize: Theme.titleMedium.font.pixelSize }
    Rectangle {
        objectName: "sectionBadge"
        visible: root.badge.length > 0
        height: 22
        width: badgeText.implicitWidth + 16
        radius: height / 2
        color: Theme.primaryAccent
        Text { id: badgeText; anchors.centerIn: parent; text: root.badge; color: Theme.background00; font: Theme.labelSmall.font }
    }
    Item { Layout.fillWidth: true }
}
