import QtQuick
import Qt5Compat.GraphicalEffects
import Movara.Shared

// One tile of the workout actions: an accent icon tile, the label and a chevron; the card's `tapped` runs it.
MyCard {
    id: root
    required property var action

    objectName: "workoutAction_" + root.action.id
    tappable: true
    radius: 12
    margin: 12

    // The icon tile, the label and the chevron side by side, centred on the row: placed by anchors, since
    // a layout per tile costs more than the tile's own items.
    Item {
        width: root.width - 2 * root.margin
        height: Math.max(icon.height, label.implicitHeight)
        Rectangle {
            id: icon
            objectName: "workoutActionIcon"
            anchors.verticalCenter: parent.verticalCenter
            width: 38
            height: 38
            radius: 10
            gradient: Theme.useFlatColors ? null : accentGradient
            color: Theme.primaryAccent
            // The shadow is a shader effect, which the software scene graph cannot draw: there the layer would
            // hide the tile and its icon. Until the tile is in a window the renderer is unknown, and the shadow
            // waits for it: the first shadow made probes the graphics driver, which costs the software start.
            layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
            layer.effect: DropShadow {
                horizontalOffset: 2
                verticalOffset: 3
                radius: 8
                color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
            }
            Gradient {
                id: accentGradient
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.primaryAccent }
                GradientStop { position: 1; color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.7) }
            }
            MaterialIcon {
                anchors.centerIn: parent
                name: root.action.icon
                size: 20
                color: Theme.colorForBackground(Theme.primaryAccent)
            }
        }
        Text {
            id: label
            objectName: "workoutActionLabel"
            anchors.verticalCenter: parent.verticalCenter
            x: icon.width + 12
            width: chevron.x - 12 - x
            text: root.action.label
            font.family: Theme.titleSmall.font.family
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.text
            maximumLineCount: 2
            elide: Text.ElideRight
            wrapMode: Text.Wrap
        }
        MaterialIcon {
            id: chevron
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            size: 18
            color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.3)
        }
    }
}
