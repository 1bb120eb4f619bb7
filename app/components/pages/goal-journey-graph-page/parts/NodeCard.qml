import QtQuick
import Movara.Shared

// The card of a graph node: a rounded box, outlined when asked, that reports taps when it is tappable.
// Lighter than the kit's card, since a graph draws hundreds of them: its content places itself inside
// `padding`.
Rectangle {
    id: root
    property bool tappable: false
    property real padding: 12
    readonly property real innerWidth: root.width - 2 * root.padding

    signal tapped()

    radius: 16
    color: Theme.background10
    border.width: 0
    border.color: "transparent"

    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
