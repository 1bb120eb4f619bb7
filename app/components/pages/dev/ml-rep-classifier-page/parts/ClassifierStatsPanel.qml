import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.MlRepClassifierPage

// The readouts that judge a model, in a translucent box over the camera picture: the count with the phase,
// the two class probabilities, the rate, feature and source rows and the notes.
Rectangle {
    id: root
    required property MlRepClassifierPageViewModel model
    objectName: "classifierStats"
    color: root.model.panelColor
    radius: 12
    implicitHeight: content.implicitHeight + 24

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 6

        Text {
            objectName: "classifierMessage"
            visible: root.model.message !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: root.model.message
            font: Theme.bodyMedium.font
            color: root.model.messageColor
        }
        Column {
            visible: root.model.message === ""
            width: parent.width
            spacing: 6

            Item {
                width: parent.width
                height: countRow.height
                Row {
                    id: countRow
                    spacing: 6
                    Text {
                        id: count
                        objectName: "classifierRepCount"
                        text: root.model.repCount
                        font.pixelSize: 40
                        font.bold: true
                        color: root.model.textColor
                    }
                    Text {
                        anchors.baseline: count.baseline
                        text: Texts.devTools.mlRepClassifier.reps
                        font: Theme.bodyMedium.font
                        color: root.model.textColor
                    }
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    ClassifierChip { objectName: "classifierPhase"; text: root.model.phaseChip; ink: root.model.textColor; color: root.model.phaseColor }
                    ClassifierChip { objectName: "classifierLost"; visible: root.model.lost; text: "LOST"; ink: root.model.textColor; color: root.model.lostColor }
                }
            }
            Repeater {
                model: root.model.bars
                ClassifierProbabilityRow {
                    required property var modelData
                    width: parent.width
                    bar: modelData
                    textColor: root.model.textColor
                }
            }
            ClassifierReadouts { objectName: "rateRow"; width: parent.width; readouts: root.model.rateRow; faintColor: root.model.faintColor }
            ClassifierReadouts { objectName: "featureRow"; width: parent.width; readouts: root.model.featureRow; faintColor: root.model.faintColor }
            ClassifierReadouts { objectName: "sourceRow"; width: parent.width; readouts: root.model.sourceRow; faintColor: root.model.faintColor }
            Text {
                objectName: "slowRateNote"
                visible: root.model.slowRateNote
                width: parent.width
                wrapMode: Text.Wrap
                text: Texts.devTools.mlRepClassifier.slowRate
                font: Theme.bodySmall.font
                color: root.model.lostColor
            }
            Text {
                objectName: "warmingUpNote"
                visible: root.model.warmingUpNote
                text: Texts.devTools.mlRepClassifier.warmingUp
                font: Theme.bodySmall.font
                color: root.model.faintColor
            }
        }
    }
}
