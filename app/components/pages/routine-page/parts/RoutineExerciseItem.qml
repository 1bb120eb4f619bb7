import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.RoutinePage

// One entry of the exercise list, shown by the preview of its exact kind.
Item {
    id: root
    required property int position
    required property int kind
    required property var exercise
    property bool isExpanded: false
    property bool isPreview: false
    property real bottomSpacing: Theme.spacing.s

    // isCollapsed is undefined when the preview does not say.
    signal toggled(int position, var isCollapsed)

    implicitHeight: loader.implicitHeight + root.bottomSpacing
    height: implicitHeight

    Loader {
        id: loader
        width: root.width
        sourceComponent: root.kind === RoutineExerciseListModel.NotImplemented ? notImplemented
                       : root.kind === RoutineExerciseListModel.WarmupSuperset ? warmup : card
    }

    Component {
        id: card
        ExerciseCard {
            objectName: "exercisePreview"
            exercise: root.exercise
            expanded: root.isExpanded
            onTapped: root.toggled(root.position, undefined)
        }
    }
    Component {
        id: warmup
        Item {
            objectName: "warmupPreview"
            implicitHeight: warmupSlot.implicitHeight
            PlaceholderSlot {
                id: warmupSlot
                width: parent.width
                name: "Warm-up preview"
                detail: ExerciseViews.title(root.exercise).name
            }
            TapHandler { onTapped: root.toggled(root.position, undefined) }
        }
    }
    Component {
        id: notImplemented
        Label {
            objectName: "notImplemented"
            text: "Not implemented"
            color: Theme.textAlpha
        }
    }
}
