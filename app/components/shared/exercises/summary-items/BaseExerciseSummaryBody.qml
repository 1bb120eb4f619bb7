import QtQuick
import QtQuick.Controls.Material
import Movara.Texts
import Movara.Shared

// What was logged of one exercise: a row per set, the averages, the exercise note and the way into the
// exercise's statistics. The rows are read again when a set's note page closes.
Column {
    id: root
    required property var exercise
    property ExerciseSummaryActions actions: null
    /// The way into the exercise's statistics, left out where those statistics are the page itself.
    property bool showsStatistics: true
    property int revision: 0

    readonly property var rows: { root.revision; return ExerciseSummaries.rows(root.exercise); }
    readonly property var averages: { root.revision; return ExerciseSummaries.averages(root.exercise); }
    readonly property string note: { root.revision; return ExerciseSummaries.note(root.exercise); }

    padding: 8
    spacing: 4

    Connections {
        target: root.actions
        function onSetPageClosed() { root.revision++; }
    }

    Repeater {
        model: root.rows
        delegate: SummarySetRow {
            required property var modelData
            width: root.width - 2 * root.padding
            row: modelData
            onTapped: if (root.actions) root.actions.openSetPage(root.exercise, modelData.setIndex)
        }
    }

    Item {
        width: root.width - 2 * root.padding
        height: averagesRow.implicitHeight
        Row {
            id: averagesRow
            objectName: "averagesLine"
            anchors.right: parent.right
            spacing: 12
            Repeater {
                model: root.averages
                delegate: Text {
                    required property string modelData
                    text: modelData
                    font: Theme.labelSmall.font
                    color: Theme.text
                }
            }
        }
    }

    Rectangle {
        objectName: "exerciseNoteCard"
        visible: root.note !== ""
        width: root.width - 2 * root.padding
        height: noteColumn.implicitHeight + 24
        radius: 12
        color: Theme.background05
        Column {
            id: noteColumn
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4
            Text {
                text: Texts.workout.exerciseNote.title
                font: Theme.labelMedium.font
                color: Theme.textAlpha
            }
            Text {
                width: parent.width
                text: root.note
                wrapMode: Text.Wrap
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
    }

    Item {
        visible: root.showsStatistics
        width: root.width - 2 * root.padding
        height: statisticsButton.implicitHeight
        Button {
            id: statisticsButton
            objectName: "statisticsButton"
            anchors.right: parent.right
            flat: true
            Material.foreground: Theme.primaryAccent
            contentItem: Row {
                spacing: 6
                MaterialIcon { name: "trending_up"; size: 18; color: Theme.primaryAccent; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.workout.belowExerciseOptions.exerciseStatistics
                    font: Theme.labelLarge.font
                    color: Theme.primaryAccent
                }
            }
            onClicked: if (root.actions) root.actions.openStatistics(root.exercise)
        }
    }

    Item { width: 1; height: 8 }
}
