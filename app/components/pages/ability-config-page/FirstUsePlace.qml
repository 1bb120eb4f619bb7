import QtQuick

// The place of a control that each settings card shows several times and that is seldom used: it shows the
// control's look (its children) and makes the control the first time the place is pointed at, focused or
// pressed, once. A list of cards pays for a control's style, font and palette look-ups only where one is
// used. Until the control is made, Tab reaches the place, which hands its focus to the control it makes;
// Space, a tap and a screen reader's press do what a press of the control does.
Item {
    id: root
    /// The control, filling the place.
    required property Component control
    /// The name screen readers read for the place before the control is made.
    required property string name
    /// The look stays over the made control, which then draws only what lies under it (its press and focus):
    /// the look's items that take presses (a button within a header) keep them.
    property bool keepsLook: false
    /// The object name of the loader that makes the control, for tests to find it.
    property alias makerName: maker.objectName
    /// The made control, or null.
    readonly property Item made: maker.item
    default property alias look: face.data
    /// The control was pressed: the place, before the control is made (a tap, Space, a screen reader's
    /// press), or the made control where it reports its press.
    signal clicked()

    // Left to the control once it is made (set then, not bound: the place may hold the focus as it goes).
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.focusable: true
    // Once made, screen readers reach the control itself.
    Accessible.ignored: maker.item !== null
    Accessible.onPressAction: root.clicked()
    Keys.onSpacePressed: root.clicked()

    HoverHandler { enabled: maker.item === null; onHoveredChanged: if (hovered) maker.active = true }
    // Takes the press for itself, so that an item around the place does not take it as well.
    TapHandler { enabled: maker.item === null; gesturePolicy: TapHandler.ReleaseWithinBounds; onTapped: root.clicked() }
    Loader {
        id: maker
        anchors.fill: parent
        active: false
        // Made once, kept. A place reached by the keys hands its focus on as the keys gave it, once the focus
        // change that made the control is over: a focus moved within it would be undone.
        onLoaded: {
            if (root.activeFocus)
                Qt.callLater(root.handFocus)
            else
                root.activeFocusOnTab = false
        }
        sourceComponent: root.control
    }
    Item {
        id: face
        anchors.fill: parent
        visible: root.keepsLook || maker.item === null
    }

    onActiveFocusChanged: if (root.activeFocus) maker.active = true

    function handFocus() {
        if (root.activeFocus)
            maker.item.forceActiveFocus(Qt.TabFocusReason)
        root.activeFocusOnTab = false
    }
    /// The control, made now if it was not yet.
    function make() {
        maker.active = true
        return maker.item
    }
}
