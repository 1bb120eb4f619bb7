import QtQuick
import Movara.Shared

// The soft band of light that sweeps across placeholder shapes while their content loads; fills its parent
// and runs while it is shown.
Item {
    id: root
    property bool running: true

    anchors.fill: parent

    Rectangle {
        id: band
        width: Math.max(80, root.width / 3)
        height: root.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.5; color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.08) }
            GradientStop { position: 1; color: "transparent" }
        }
        NumberAnimation on x {
            from: -band.width
            to: root.width
            duration: 1400
            loops: Animation.Infinite
            running: root.running && root.visible
        }
    }
}
