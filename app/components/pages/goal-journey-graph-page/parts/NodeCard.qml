import QtQuick
import Movara.Shared

// The card of a graph node: a rounded box, outlined when asked, that reports taps when it is tappable.
// Lighter than the kit's card, since a graph draws hundreds of them.
Rectangle {
    id: root
    default property alias content: body.data
    property bool tappable: false
    property real padding: 12

    signal tapped()

    radius: 16
    color: Theme.background10
    border.width: 0
    border.color: "transparent"

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
    }
    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
