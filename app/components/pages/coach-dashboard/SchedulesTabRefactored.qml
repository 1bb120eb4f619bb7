import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The program editor's "Select Schedules" list over the cached programs: ticks report the chosen set.
GenericListView {
    id: root
    required property SchedulesTabRefactoredViewModel tab

    objectName: "schedulesPicker"
    model: root.tab.list
    emptyIcon: "schedule"
    customCell: Component { LibraryCustomCell {} }
    headerAction: Component {
        KitFilledButton {
            objectName: "createScheduleButton"
            iconName: "add"
            text: root.tab.texts.create
            onClicked: root.tab.createSchedule()
        }
    }
    emptyAction: Component {
        KitFilledButton {
            objectName: "createFirstScheduleButton"
            iconName: "add"
            text: root.tab.texts.createFirst
            onClicked: root.tab.createSchedule()
        }
    }
}
