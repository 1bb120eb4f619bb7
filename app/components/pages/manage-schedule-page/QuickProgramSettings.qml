import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Movara.Shared
import Movara.ManageSchedulePage

// The bar of the most common program settings over the personal program's body, scrolling sideways on
// small windows. The duration, the equipment, the training days and split, and the reminder are set here.
Flickable {
    id: root
    objectName: "quickProgramSettings"
    required property PersonalProgramPageViewModel model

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
            onClicked: scheduleSheet.open()
        }
        QuickSettingButton {
            objectName: "quickReminderButton"
            visible: root.model.reminder !== null
            iconName: root.model.reminder ? root.model.reminder.iconName : "alarm"
            label: root.model.reminder ? root.model.reminder.label : ""
            onClicked: root.model.reminder.toggle()
        }
    }

    SheetOnDemand { id: durationSheet; sheet: Qt.resolvedUrl("parts/QuickDurationSheet.qml"); sheetProperties: ({ model: root.model }) }
    SheetOnDemand { id: equipmentSheet; sheet: Qt.resolvedUrl("parts/QuickEquipmentSheet.qml"); sheetProperties: ({ model: root.model }) }
    SheetOnDemand { id: scheduleSheet; sheet: Qt.resolvedUrl("parts/QuickScheduleSheet.qml"); sheetProperties: ({ model: root.model }) }
}
