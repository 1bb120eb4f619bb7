import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The wheels of a time of day: hours, minutes and, in the 12-hour form, morning or afternoon.
Row {
    id: root
    required property TimeOfDayPickerViewModel model

    objectName: "timeOfDayDialog"
    spacing: Theme.spacing.l

    Tumbler {
        objectName: "hourWheel"
        model: root.model.hourLabels
        currentIndex: root.model.hourIndex
        onCurrentIndexChanged: root.model.hourIndex = currentIndex
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        font: Theme.titleLarge.font
        color: Theme.text
    }
    Tumbler {
        objectName: "minuteWheel"
        model: root.model.minuteLabels
        currentIndex: root.model.minute
        onCurrentIndexChanged: root.model.minute = currentIndex
    }
    Tumbler {
        objectName: "periodWheel"
        visible: root.model.uses12Hour
        wrap: false
        model: root.model.periodLabels
        currentIndex: root.model.periodIndex
        onCurrentIndexChanged: root.model.periodIndex = currentIndex
    }
}
