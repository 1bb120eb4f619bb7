import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.RoutinePage

// The routine's exercises, one open at a time, with the divider above the first optional one.
Column {
    id: root
    required property RoutineExerciseListModel listModel
    property bool isPreview: false
    property RoutinePageViewModel pageModel: null
    spacing: 0

    Item {
        objectName: "noExercises"
        visible: root.listModel.isEmpty
        width: root.width
        height: visible ? 200 : 0
        Label {
            anchors.centerIn: parent
            text: Texts.routine.noExercises
            color: Theme.textAlpha
        }
    }
    Repeater {
        objectName: "exerciseEntries"
        model: root.listModel
        delegate: Column {
            id: entry
            required property int position
            required property int kind
            required property var exercise
            required property bool isExpanded
            required property bool dividerBefore
            x: Theme.spacing.l
            width: root.width - 2 * Theme.spacing.l
            spacing: 0
            OptionalExerciseDivider {
                visible: entry.dividerBefore
                width: parent.width
            }
            RoutineExerciseItem {
                width: parent.width
                position: entry.position
                kind: entry.kind
                exercise: entry.exercise
                isExpanded: entry.isExpanded
                isPreview: root.isPreview
                pageModel: root.pageModel
                onToggled: (position, isCollapsed) => root.listModel.onSelectExercise(position, isCollapsed)
            }
        }
    }
}
