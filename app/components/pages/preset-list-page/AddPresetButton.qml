import QtQuick
import Movara.Shared
import Movara.Texts

// The "Create Exercise" tile an editor puts above the library's rows.
MyCard {
    id: root

    objectName: "addPresetButton"
    implicitWidth: 600
    implicitHeight: 96
    tappable: true

    Row {
        anchors.fill: parent
        spacing: Theme.spacing.m
        Rectangle {
            width: parent.height
            height: parent.height
            color: Qt.alpha(Theme.primaryAccent, 0.15)
            MaterialIcon {
                anchors.centerIn: parent
                name: "add"
                size: 40
                color: Theme.primaryAccent
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.app.exerciseLibrary.createExercise
            color: Theme.text
            font: Theme.titleMedium.font
        }
    }
}
