import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Movara.Shared
import Movara.ManageSchedulePage

// The options under an edited schedule's title: the daily reminder, the missed-workout behaviour and the
// switch into and out of schedule editing.
ColumnLayout {
    id: root
    objectName: "scheduleOptions"
    required property ScheduleOptionsViewModel model

    visible: root.model.isVisible
    spacing: Theme.spacing.xs

    ScheduleOptionButton {
        objectName: "reminderOption"
        Layout.fillWidth: true
        visible: root.model.showReminder
        icon: "alarm"
        label: root.model.reminderLabel
        subtitle: root.model.reminderStatus
        onClicked: root.model.toggleReminder()
    }
    ScheduleOptionButton {
        objectName: "missedWorkoutOption"
        Layout.fillWidth: true
        icon: "event_busy"
        label: root.model.missedWorkoutLabel
        subtitle: root.model.missedWorkoutBehaviorText
        onClicked: missedDialog.open()
    }
    ScheduleOptionButton {
        objectName: "editScheduleOption"
        Layout.fillWidth: true
        icon: root.model.editIcon
        label: root.model.editLabel
        subtitle: root.model.editSubtitle
        onClicked: root.model.toggleScheduleEditing()
    }

    MissedWorkoutBehaviorDialog {
        id: missedDialog
        parent: Overlay.overlay
        initialBehavior: root.model.missedWorkoutBehavior
        onChosen: behavior => root.model.setMissedWorkoutBehavior(behavior)
    }
}
