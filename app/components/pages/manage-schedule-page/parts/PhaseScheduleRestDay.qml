import QtQuick
import Movara.Shared
import Movara.Texts

// The body of a day without a routine.
Rectangle {
    id: root
    implicitHeight: 120
    color: Qt.rgba(Theme.background05.r, Theme.background05.g, Theme.background05.b, 0.3)
    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing.xs
        MaterialIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "hotel"
            size: 32
            color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.4)
        }
        Text {
            objectName: "restDayText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.program.editSchedulePage.phaseScheduleBuilder.restDay
            font: Theme.bodySmall.font
            color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.6)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.program.editSchedulePage.phaseScheduleBuilder.dropWorkoutHere
            font.pixelSize: 10
            color: Qt.rgba(Theme.textAlpha.r, Theme.textAlpha.g, Theme.textAlpha.b, 0.4)
        }
    }
}
