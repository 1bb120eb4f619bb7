import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// Two joined pills: weekdays on the left, workouts per week on the right; the active one is drawn strong.
Row {
    id: root
    required property bool frequencyMode
    property var labels: [Texts.questionnaire.schedule.selectWeekdays, Texts.questionnaire.schedule.selectWorkoutsPerWeek]
    signal chosen(bool useFrequency)

    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Repeater {
        model: root.labels
        delegate: AbstractButton {
            id: pill
            required property string modelData
            required property int index
            readonly property bool active: (pill.index === 1) === root.frequencyMode
            readonly property color fill: pill.active ? Theme.foreground : Theme.background05
            objectName: pill.index === 0 ? "selectWeekdays" : "selectWorkoutsPerWeek"
            leftPadding: Theme.spacing.l
            rightPadding: Theme.spacing.l
            topPadding: Theme.spacing.s
            bottomPadding: Theme.spacing.s
            onClicked: root.chosen(pill.index === 1)
            background: Rectangle {
                radius: Theme.shapes.pill
                color: pill.fill
                // The joined edge is square.
                Rectangle {
                    width: parent.width / 2
                    height: parent.height
                    x: pill.index === 0 ? parent.width / 2 : 0
                    color: pill.fill
                }
            }
            contentItem: Label {
                text: pill.modelData
                font: Theme.labelMedium.font
                color: Theme.colorForBackground(pill.fill)
            }
        }
    }
}
