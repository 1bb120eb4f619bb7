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
    readonly property bool wide: root.width >= 1200
    readonly property alias list: list

    Flickable {
        id: scroller
        objectName: "exerciseListScroller"
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: root.wide && root.libraryPanel ? root.width - 401 : root.width
        contentHeight: list.implicitHeight + 2 * Theme.spacing.m
        clip: true
        ScrollBar.vertical: ScrollBar {}
        // A drag of an item must not scroll the list away under it.
        interactive: !root.model.dragging

        EditExerciseDragList {
            id: list
            objectName: "exerciseDragList"
            x: Theme.spacing.m
            y: Theme.spacing.m
            width: scroller.width - 2 * Theme.spacing.m
            model: root.model
        }
    }
    Rectangle {
        visible: panel.visible
        anchors { left: scroller.right; top: parent.top; bottom: parent.bottom }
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
