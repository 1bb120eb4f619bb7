import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// A warm-up block in the overview: its header with the block's set count, and for a block that is one of
// a group's alternatives how many others there are.
Rectangle {
    id: root
    required property ExercisePlayerPreviewViewModel tile
    property RowReorder reorder: null

    objectName: "warmupExercisePreview"
    implicitHeight: header.implicitHeight + 24
    color: root.tile.fill === "foreground" ? Theme.foreground : "transparent"

    // A handler, not a mouse area: the row under the tile must still see the press to be swiped.
    TapHandler {
        onTapped: root.tile.tap()
        onLongPressed: if (root.reorder) root.reorder.held = true
        onPressedChanged: if (!pressed && root.reorder) root.reorder.released()
    }
    ExerciseCardHeader {
        id: header
        x: 12
        y: 12
        width: root.width - 24
        insets: 0
        counterLayout: true
        exercise: root.tile.exercise
        setCount: root.tile.setCount
        highlighted: root.tile.isCurrent
        inverseForegroundColor: root.tile.isCurrent
        leadingIcon: "local_fire_department"
    }
    Text {
        objectName: "alternativesSubtitle"
        visible: root.tile.subtitle !== ""
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        text: root.tile.subtitle
        font: Theme.bodySmall.font
        color: Theme.textAlpha
    }
}
