import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CardioWorkoutPage

// The machine's resistance level with a step down and a step up.
MyCard {
    id: root
    required property CardioWorkoutPageViewModel model

    objectName: "resistanceCard"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacing.xl
        RoundButton {
            objectName: "resistanceMinus"
            anchors.verticalCenter: parent.verticalCenter
            highlighted: true
            enabled: root.model.canDecreaseResistance
            contentItem: MaterialIcon { name: "remove"; color: "white" }
            onClicked: root.model.decreaseResistance()
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label {
                objectName: "resistanceLevel"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.levelText
                font.pixelSize: 40
                font.bold: true
                color: Theme.text
            }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "Level"; color: Theme.mutedText }
        }
        RoundButton {
            objectName: "resistancePlus"
            anchors.verticalCenter: parent.verticalCenter
            highlighted: true
            enabled: root.model.canIncreaseResistance
            contentItem: MaterialIcon { name: "add"; color: "white" }
            onClicked: root.model.increaseResistance()
        }
    }
}
