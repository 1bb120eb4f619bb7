import QtQuick
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// The days of the split: one column for one week, or week A and week B side by side with a bar between.
Item {
    id: root
    required property ScheduleSplitBuilderState builder
    required property Item dragLayer
    signal editDay(int position)

    readonly property real barWidth: 3
    readonly property real columnWidth: root.builder.twoWeeks
                                        ? (root.width - root.barWidth - 2 * Theme.spacing.xs) / 2 : root.width

    implicitHeight: days.implicitHeight

    Rectangle {
        objectName: "weekBar"
        visible: root.builder.twoWeeks
        x: root.columnWidth + Theme.spacing.xs
        width: root.barWidth
        height: days.height
        color: Theme.primaryAccent
    }

    // Week A fills the first column top to bottom, week B the second.
    Grid {
        id: days
        width: root.width
        flow: Grid.TopToBottom
        rows: 7
        columnSpacing: root.barWidth + 2 * Theme.spacing.xs
        Repeater {
            model: root.builder.dayModel
            delegate: SplitDayRow {
                id: dayRow
                width: root.columnWidth
                builder: root.builder
                dragLayer: root.dragLayer
                onEdit: root.editDay(dayRow.position)
            }
        }
    }
}
