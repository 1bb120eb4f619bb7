import QtQuick
import Movara.Shared

// One marker of the offline map, centred on its point: larger and opaque while selected.
Item {
    id: root
    required property string key
    required property real pointX
    required property real pointY
    property bool own: false
    property bool selected: false
    property real boxSize: 50
    property bool tappable: true

    signal tapped(string key)

    x: root.pointX - root.boxSize / 2
    y: root.pointY - root.boxSize / 2
    width: root.boxSize
    height: root.boxSize
    z: root.own ? 2 : (root.selected ? 1 : 0)

    MaterialIcon {
        objectName: "markerIcon"
        anchors.centerIn: parent
        name: "place"
        size: root.selected ? root.boxSize : root.boxSize * 0.8
        opacity: root.selected ? 1 : 0.7
        color: root.own ? Theme.primaryAccent : Theme.secondaryAccent
        Behavior on size { NumberAnimation { duration: 200 } }
        Behavior on color { ColorAnimation { duration: 200 } }
    }
    MouseArea {
        // The selected marker is the current choice, as a chosen tab is.
        readonly property bool active: root.selected
        anchors.fill: parent
        enabled: root.tappable
        onClicked: root.tapped(root.key)
    }
}
