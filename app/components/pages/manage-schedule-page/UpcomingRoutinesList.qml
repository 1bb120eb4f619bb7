import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.ContentCards
import Movara.HomePage
import Movara.ManageSchedulePage

// The next workout days of the running program with their dates; nothing without any.
ColumnLayout {
    id: root
    objectName: "upcomingRoutinesList"
    required property PersonalProgramPageViewModel model
    required property ProgramDayHost host

    visible: root.model.upcomingRoutines.length > 0
    spacing: 8

    SectionHeading { Layout.fillWidth: true; Layout.topMargin: 8; title: root.model.upcomingHeading }
    Repeater {
        model: root.model.upcomingRoutines
        delegate: Loader {
            id: row
            required property var modelData
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            sourceComponent: row.modelData.isRest ? restDay : workoutDay
            Component {
                id: restDay
                RestDayCard { isToday: row.modelData.isToday }
            }
            Component {
                id: workoutDay
                ProgramRoutineCard {
                    routineId: row.modelData.routineId
                    entry: row.modelData.entry
                    host: root.host
                    dateLabel: row.modelData.dateText
                    isNextWorkout: row.modelData.isNext
                }
            }
        }
    }
}
