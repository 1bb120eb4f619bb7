import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.CreateRoutinePage

// The exercise side of the routine and workout editors: the editable exercise list and, from 1200 pixels
// on, the library panel beside it that its owner gives.
Item {
    id: root
    required property EditExerciseDragListModel model
    // The library panel (presets, templates); none leaves the list alone.
    property Component libraryPanel: null
    // Its owner may say so when the form is narrower than the window it fills half of.
    property bool wide: root.width >= 1200
    readonly property alias list: list
    // The room the library takes at the right, with its divider.
    readonly property real panelWidth: panel.visible ? 400 + 1 + Theme.spacing.m : 0

    EditExerciseDragList {
        id: list
        objectName: "exerciseDragList"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.spacing.m }
        width: root.width - root.panelWidth - 2 * Theme.spacing.m
        scrolls: true
        model: root.model
    }
    Rectangle {
        visible: panel.visible
        anchors { left: list.right; leftMargin: Theme.spacing.m; top: parent.top; bottom: parent.bottom }
        width: 1
        color: Theme.foreground
    }
    Loader {
        id: panel
        objectName: "libraryPanel"
        visible: root.wide && root.libraryPanel !== null
        active: visible
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 400
        sourceComponent: root.libraryPanel
    }
}
