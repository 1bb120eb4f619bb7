import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The daily workout reminder: why to set it, its time and switch, and what is set.
Column {
    id: root
    required property WorkoutReminderInputViewModel model

    objectName: "workoutReminderInput"
    spacing: 8

    Text {
        width: root.width
        text: Texts.app.workoutReminderSettings.description
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        wrapMode: Text.WordWrap
    }
    Flow {
        width: root.width
        spacing: 8
        KitFilledButton {
            objectName: "pickReminderTimeButton"
            text: root.model.pickTimeText
            onClicked: root.model.pickTime()
        }
        KitFilledButton {
            objectName: "toggleReminderButton"
            visible: root.model.hasTime
            tonal: true
            text: root.model.toggleText
            onClicked: root.model.toggle()
        }
    }
    Text {
        objectName: "reminderStatus"
        width: root.width
        padding: 8
        text: root.model.statusText
        font: Theme.bodyMedium.font
        color: Theme.textAlpha
        wrapMode: Text.WordWrap
    }
}
