import QtQuick
import Movara.Shared

// A superset's logged members inside a bracket under the superset's name, joined by arrows.
Column {
    id: root
    required property var exercise
    property ExerciseSummaryActions actions: null
    property ExerciseViewActions viewActions: null

    readonly property var members: ExerciseSummaries.members(root.exercise)

    spacing: 4

    SupersetNameBadge {
        width: root.width
        name: ExerciseSummaries.supersetName(root.exercise)
    }

    // The bracket's top: a short upright at each end.
    Item {
        width: root.width
        height: 12
        Rectangle { x: 8; width: 2; height: parent.height; color: Theme.foreground }
        Rectangle { x: parent.width - 10; width: 2; height: parent.height; color: Theme.foreground }
    }

    Repeater {
        model: root.members
        delegate: Column {
            id: member
            required property var modelData
            required property int index
            width: root.width
            spacing: 4

            Item {
                visible: member.index > 0
                width: parent.width
                height: visible ? 20 : 0
                MaterialIcon { x: 0; name: "arrow_downward"; size: 20; color: Theme.foreground }
                MaterialIcon { x: parent.width - 20; name: "arrow_upward"; size: 20; color: Theme.foreground }
            }
            // By address: the item may be a superset again, which holds this view.
            Loader {
                objectName: "supersetMember"
                width: parent.width
                Component.onCompleted: setSource(Qt.resolvedUrl("ExerciseSummaryItem.qml"), {
                    exercise: member.modelData,
                    actions: root.actions,
                    viewActions: root.viewActions
                })
            }
        }
    }

    // The bracket's bottom: uprights at both ends joined across.
    Item {
        width: root.width
        height: 12
        Rectangle { x: 8; width: 2; height: parent.height; color: Theme.foreground }
        Rectangle { x: parent.width - 10; width: 2; height: parent.height; color: Theme.foreground }
        Rectangle { x: 8; y: parent.height - 2; width: parent.width - 16; height: 2; color: Theme.foreground }
    }
}
