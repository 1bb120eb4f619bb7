import QtQuick
import Movara.Shared

// A tonal button of the schedule views: an icon and an optional label on a tinted pill whose left and right
// ends are rounded or square, so that two can be joined into one split pill.
Item {
    id: root
    property string icon
    property string text
    property color tint: Theme.primaryAccent
    property color foreground: Theme.text
    property bool roundLeft: true
    property bool roundRight: true

    signal clicked()

    implicitHeight: 36
    implicitWidth: content.implicitWidth + 24

    Rectangle {
        id: pill
        anchors.fill: parent
        radius: height / 2
        // Opaque, so that the square ends drawn over it match.
        color: Qt.tint(Theme.background10, Qt.rgba(root.tint.r, root.tint.g, root.tint.b, tap.pressed ? 0.35 : 0.2))
    }
    // Square ends cover the rounding on the side that joins the neighbour.
    Rectangle {
        visible: !root.roundLeft
        width: pill.radius; height: pill.height; color: pill.color
    }
    Rectangle {
        visible: !root.roundRight
        x: root.width - width; width: pill.radius; height: pill.height; color: pill.color
    }
    Row {
        id: content
        anchors.centerIn: parent
        spacing: 6
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; visible: root.icon.length > 0; name: root.icon; size: 18; color: root.foreground }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.text.length > 0
            text: root.text
            font: Theme.labelLarge.font
            color: root.foreground
        }
    }
    TapHandler { id: tap; onTapped: root.clicked() }
}
