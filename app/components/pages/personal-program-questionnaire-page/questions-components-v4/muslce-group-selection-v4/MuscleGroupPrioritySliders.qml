import QtQuick
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The priority sliders of a page, one per {key, title, muscles, value} row, at most 500 wide and centred.
// `changeAction` receives the row's key and the new value.
Column {
    id: root
    property var groups: []
    property bool female: false
    property var changeAction: null

    objectName: "muscleGroupPrioritySliders"
    spacing: Theme.spacing.s

    Repeater {
        model: root.groups
        delegate: MuscleGroupPrioritySliderInput {
            required property var modelData
            objectName: "prioritySlider_" + modelData.key
            width: Math.min(500, root.width)
            anchors.horizontalCenter: parent.horizontalCenter
            initialValue: modelData.value
            label: modelData.title
            muscles: modelData.muscles
            female: root.female
            changeAction: (value) => root.changeAction(modelData.key, value)
        }
    }
}
