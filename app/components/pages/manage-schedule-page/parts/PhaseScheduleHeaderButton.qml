import QtQuick
import Movara.Shared

// A small square icon button of a day's header.
Rectangle {
    id: root
    required property string icon
    signal tapped()

    implicitWidth: 24
    implicitHeight: 24
    radius: 4
    color: Qt.rgba(Theme.foreground.r, Theme.foreground.g, Theme.foreground.b, 0.05)
    MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 16; color: Theme.textAlpha }
    TapHandler { onTapped: root.tapped() }
}
