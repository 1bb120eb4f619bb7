import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.HomePage
import Movara.ContentCards
import Movara.ManageSchedulePage

// The sheet of one calendar date: the date, the rest-day block, then the finished workouts and the planned
// workout days as cards.
ColumnLayout {
    id: root
    objectName: "workoutListContent"
    required property WorkoutListContentViewModel model
    required property ProgramDayHost host
    spacing: 0

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        width: 40
        height: 4
        radius: 2
        color: Theme.textAlpha
    }
    Text {
        objectName: "workoutListDate"
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        text: root.model.dateText
        font.family: Theme.titleLarge.font.family
        font.pixelSize: Theme.titleLarge.font.pixelSize
        font.weight: Font.DemiBold
        color: Theme.text
    }
    ColumnLayout {
        objectName: "restDayBlock"
        visible: root.model.showRestBlock
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        spacing: 0
        RestDayIcon { Layout.alignment: Qt.AlignHCenter; size: 90 }
        Item { Layout.preferredHeight: 16; width: 1 }
        Text {
            objectName: "restDayToday"
            visible: root.model.isToday
            Layout.alignment: Qt.AlignHCenter
            text: Texts.program.calendar.today
            font: Theme.labelMedium.font
            color: Theme.primaryAccent
        }
        Text { Layout.alignment: Qt.AlignHCenter; text: Texts.program.restDay; font: Theme.titleMedium.font; color: Theme.text }
    }
    ListView {
        objectName: "workoutList"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 16
        spacing: 8
        clip: true
        model: root.model.completedWorkouts.concat(root.model.routineDays)
        delegate: Loader {
            id: item
            required property var modelData
            required property int index
            width: ListView.view.width
            sourceComponent: item.modelData.threadId !== undefined ? completedCard : routineCard
            Component {
                id: completedCard
                CompletedWorkoutCard {
                    objectName: "completedWorkoutCard"
                    name: item.modelData.name
                    finishedText: item.modelData.finishedText
                    durationText: item.modelData.durationText
                    onTapped: root.model.openWorkout(item.modelData.threadId)
                }
            }
            Component {
                id: routineCard
                ProgramRoutineCard {
                    objectName: "plannedRoutineCard"
                    routineId: item.modelData.routineId
                    entry: item.modelData.entry
                    host: root.host
                }
            }
        }
    }
}
