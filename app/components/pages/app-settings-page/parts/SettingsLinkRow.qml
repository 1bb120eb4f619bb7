import QtQuick
import Movara.Shared

// A row that opens a page: its symbol, title and subtitle, and a chevron.
Item {
    id: root
    required property string iconName
    required property string title
    required property string subtitle

    signal tapped()

    implicitHeight: 64

    MaterialIcon {
        id: icon
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        name: root.iconName
        color: Theme.text
    }
    Column {
        anchors { left: icon.right; leftMargin: Theme.spacing.l; right: chevron.left; verticalCenter: parent.verticalCenter }
        Text { width: parent.width; text: root.title; font: Theme.bodyMedium.font; color: Theme.text; elide: Text.ElideRight }
        Text { width: parent.width; text: root.subtitle; font: Theme.bodySmall.font; color: Theme.mutedText; elide: Text.ElideRight }
    }
    MaterialIcon {
        id: chevron
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        name: "chevron_right"
        color: Theme.hintText
    }
    TapHandler { onTapped: root.tapped() }
}
