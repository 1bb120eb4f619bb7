import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.RoutinePage

// How missed workouts are treated: each choice is kept at once, leaving needs no confirmation.
Flickable {
    id: root
    objectName: "missedWorkoutBehaviorPage"
    required property MissedWorkoutBehaviorPageViewModel model

    contentHeight: container.implicitHeight + 2 * Theme.spacing.m
    clip: true
    ResponsiveContainer {
        id: container
        y: Theme.spacing.m
        width: parent.width
        ColumnLayout {
            spacing: Theme.spacing.xs
            Repeater {
                model: root.model.options
                delegate: ChoiceOption {
                    required property var modelData
                    objectName: "behavior_" + modelData.value
                    title: modelData.title
                    subtitle: modelData.subtitle
                    selected: modelData.selected
                    onClicked: root.model.select(modelData.value)
                }
            }
        }
    }
}
