import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Movara.Shared
import Movara.ManageSchedulePage

// The bar of the most common program settings over the personal program's body, scrolling sideways on
// small windows. The duration, the equipment and the reminder are set here; the schedule sheet embeds
// questionnaire pages that hold their place until they exist.
Flickable {
    id: root
    objectName: "quickProgramSettings"
    required property PersonalProgramPageViewModel model
    readonly property string scheduleQuestionsIssue: "Questionnaire III: training days, split, custom split builder, workout durations and the schedule pages"

    visible: root.model.showQuickSettings
    implicitHeight: row.implicitHeight
    contentWidth: row.implicitWidth
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Row {
        id: row
        spacing: 8
        QuickSettingButton {
            objectName: "quickDurationButton"
            iconName: "timer"
            label: root.model.durationLabel
            onClicked: durationSheet.open()
        }
        QuickSettingButton {
            objectName: "quickEquipmentButton"
            iconName: "fitness_center"
            label: root.model.equipmentLabel
            onClicked: equipmentSheet.open()
        }
        QuickSettingButton {
            objectName: "quickScheduleButton"
            iconName: "calendar_today"
            label: root.model.frequencySplitLabel
            onClicked: { placeholder.name = label; placeholder.detail = root.scheduleQuestionsIssue; placeholderPopup.open() }
        }
        QuickSettingButton {
            objectName: "quickReminderButton"
            visible: root.model.reminder !== null
            iconName: root.model.reminder ? root.model.reminder.iconName : "alarm"
            label: root.model.reminder ? root.model.reminder.label : ""
            onClicked: root.model.reminder.toggle()
        }
    }

    QuickDurationSheet { id: durationSheet; model: root.model }
    QuickEquipmentSheet { id: equipmentSheet; model: root.model }

    KitPopup {
        id: placeholderPopup
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 420, 420)
        modal: true
        padding: 0
        background: Item {}
        SchedulePlaceholder { id: placeholder; width: parent.width }
    }
}
