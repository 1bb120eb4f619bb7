import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.CardioWorkoutPage

// The machine's resistance level with a step down and a step up.
MyCard {
    id: root
    required property CardioWorkoutPageViewModel model

    // A filled round button of the accent with its icon; greyed while it cannot step further.
    component StepButton: RoundButton {
        id: step
        property string iconName
        implicitWidth: 48
        implicitHeight: 48
        background: Rectangle {
            radius: width / 2
            color: step.enabled ? Theme.primaryAccent : Qt.alpha(Theme.mutedText, 0.25)
            opacity: step.down ? 0.85 : 1
        }
        contentItem: MaterialIcon {
            name: step.iconName
            color: step.enabled ? Theme.colorForBackground(Theme.primaryAccent) : Theme.mutedText
        }
    }

    objectName: "resistanceCard"
    implicitHeight: row.implicitHeight + 2 * Theme.spacing.m

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.spacing.xl
        StepButton {
            objectName: "resistanceMinus"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "remove"
            enabled: root.model.canDecreaseResistance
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
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: Texts.app.cardioWorkout.level; color: Theme.mutedText }
        }
        StepButton {
            objectName: "resistancePlus"
            anchors.verticalCenter: parent.verticalCenter
            iconName: "add"
            enabled: root.model.canIncreaseResistance
            onClicked: root.model.increaseResistance()
        }
    }
}
