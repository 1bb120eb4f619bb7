import QtQuick

// Marks a view for the flight between a card and its detail page: with a tag the child carries it, so a
// page transition can find the two ends; without one the child stands alone.
Item {
    id: root
    property string tag
    default property Item child

    readonly property bool isHero: root.tag.length > 0

    implicitWidth: root.child ? root.child.implicitWidth : 0
    implicitHeight: root.child ? root.child.implicitHeight : 0
    objectName: root.isHero ? "hero_" + root.tag : ""
    onChildChanged: if (root.child) { root.child.parent = root; root.child.anchors.fill = root; }
}
