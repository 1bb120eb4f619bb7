import QtQuick
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The days of the split: one column for one week, or week A and week B side by side with a bar between.
Row {
    id: root
    required property ScheduleSplitBuilderState builder
    required property Item dragLayer
    signal editDay(int position)

    readonly property real columnWidth: root.builder.twoWeeks ? (root.width - 3 - 2 * Theme.spacing.xs) / 2 : root.width

    spacing: Theme.spacing.xs

    Repeater {
        model: root.builder.twoWeeks ? 2 : 1
        delegate: Row {
            id: week
            required property int index
            spacing: Theme.spacing.xs
            Rectangle {
                visible: week.index === 1
                width: 3
                height: weekColumn.implicitHeight
                color: Theme.primaryAccent
            }
            Column {
                id: weekColumn
                objectName: "week" + week.index
                width: root.columnWidth
                Repeater {
                    model: root.builder.days.slice(week.index * 7, week.index * 7 + 7)
                    delegate: SplitDayRow {
                        required property var modelData
                        width: weekColumn.width
                        day: modelData
                        builder: root.builder
                        dragLayer: root.dragLayer
                        onEdit: root.editDay(modelData.position)
                    }
                }
            }
        }
    }
}
