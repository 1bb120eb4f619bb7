import QtQuick
import Movara.Shared

// A rounded, optionally tappable tile with its content centred.
Rectangle {
    id: root
    default property Item child
    property var cornerRadius: undefined
    property real tapRadius: 12
    property bool tappable: false

    signal tapped()

    color: Theme.foreground
    radius: root.cornerRadius ?? 10
    border.color: "transparent"
    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0

    onChildChanged: if (root.child) { root.child.parent = holder; root.child.anchors.centerIn = holder; }

    MyCard {
        objectName: "roundedRectCard"
        anchors.fill: parent
        color: "transparent"
        radius: root.cornerRadius ?? root.tapRadius
        tappable: root.tappable
        onTapped: root.tapped()

        Item { id: holder; anchors.fill: parent }
    }
}
