import QtQuick
import Movara.Shared

// The card of a graph node: a rounded box, outlined when asked, that reports taps when it is tappable.
// Lighter than the kit's card, since a graph draws hundreds of them: its box is a picture that cards of
// one look and size share, and its content places itself inside `padding`.
Item {
    id: root
    property bool tappable: false
    property real padding: 12
    readonly property real innerWidth: root.width - 2 * root.padding
    property alias borderWidth: box.borderWidth
    property alias borderColor: box.borderColor

    signal tapped()

    RoundedBoxFace {
        id: box
        anchors.fill: parent
        radius: 16
        color: Theme.background10
        borderColor: "transparent"
    }
    TapHandler {
        enabled: root.tappable
        onTapped: root.tapped()
    }
}
