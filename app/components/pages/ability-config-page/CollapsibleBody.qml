import QtQuick

// The body of a collapsible section, sliding open and shut. It is made on the section's first opening, so a
// card whose sections start closed costs only their headers; once made it stays, closed at height 0.
Item {
    id: root
    required property bool expanded
    required property Component content
    // The content's margin on the left and right, and the room under it while open.
    property real inset: 0
    property real bottomPadding: 0

    height: root.expanded ? body.implicitHeight + root.bottomPadding : 0
    clip: true
    Behavior on height { NumberAnimation { duration: 200 } }

    Loader {
        id: body
        x: root.inset
        width: root.width - 2 * root.inset
        active: false
        sourceComponent: root.content
    }
    onExpandedChanged: if (root.expanded) body.active = true
    Component.onCompleted: body.active = root.expanded
}
