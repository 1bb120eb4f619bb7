import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.ManageSchedulePage

// Tells that missed workouts moved the days off the chosen weekdays, and offers to plan them onto those again.
ActionInfoCard {
    id: root
    objectName: "scheduleDivergentCard"
    required property ProgramCalendarWidgetViewModel model

    iconSize: 16
    bottomActions: true
    outlineColor: Theme.primaryAccent
    title: Texts.program.adjustedSchedule
    description: root.model.divergenceText
    primaryAction: Component {
        KitFilledButton {
            objectName: "resetToWeekdays"
            tonal: true
            text: Texts.program.resetToOriginal
            onClicked: root.model.resetToWeekdays()
        }
    }
}
