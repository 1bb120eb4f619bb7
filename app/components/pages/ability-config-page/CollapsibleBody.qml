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

    // Slides only once the section has been opened or closed after it was made: a body made open settles
    // its content's height (a flow of pills takes its lines from the width it is given) at once instead of
    // sliding there while the list lays the card out again on every step.
    property bool slides: false
    property bool made: false

    height: root.expanded ? body.implicitHeight + root.bottomPadding : 0
    clip: true
    Behavior on height {
        enabled: root.slides
        NumberAnimation { duration: 200 }
    }

    Loader {
        id: body
        x: root.inset
        width: root.width - 2 * root.inset
        active: false
        sourceComponent: root.content
    }
    onExpandedChanged: {
        root.slides = root.made
        if (root.expanded)
            body.active = true
    }
    Component.onCompleted: {
        body.active = root.expanded
        root.made = true
    }
}
