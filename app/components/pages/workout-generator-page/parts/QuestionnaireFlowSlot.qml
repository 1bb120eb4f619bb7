import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutGeneratorPage

// Stands where the workout questionnaire flow will stand until that flow is built: names the flow and the
// work that fills it, and shows what the flow is started with, so that the choice of answers can be seen.
MyCard {
    id: root
    required property WorkoutGeneratorPageViewModel model
    objectName: "questionnaireFlowSlot"
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.l

    ColumnLayout {
        id: column
        x: Theme.spacing.l
        y: Theme.spacing.l
        width: root.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.s

        RowLayout {
            spacing: Theme.spacing.s
            MaterialIcon { name: "build"; size: Theme.sizes.iconMedium; color: Theme.mutedText }
            Text {
                Layout.fillWidth: true
                text: Texts.app.workInProgressDialog.title
                font: Theme.titleMedium.font
                color: Theme.text
            }
        }
        Text {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: Texts.app.workInProgressDialog.message
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
        Text {
            objectName: "flowName"
            Layout.fillWidth: true
            text: root.model.flowName
            font: Theme.labelLarge.font
            color: Theme.text
        }
        Text {
            objectName: "flowIssue"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: root.model.flowIssue
            font: Theme.labelSmall.font
            color: Theme.hintText
        }
        Text {
            objectName: "flowUserId"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing.m
            text: root.model.userIdText
            font: Theme.labelMedium.font
            color: Theme.mutedText
        }
        Text {
            objectName: "flowAnswerSource"
            Layout.fillWidth: true
            text: root.model.sourceText
            font: Theme.labelMedium.font
            color: Theme.mutedText
        }
        Repeater {
            objectName: "flowAnswers"
            model: root.model.answerRows
            delegate: ColumnLayout {
                id: answer
                required property var modelData
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.s
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: answer.modelData.key
                    font: Theme.labelLarge.font
                    color: Theme.text
                }
                Text {
                    Layout.fillWidth: true
                    wrapMode: Text.WrapAnywhere
                    text: answer.modelData.value
                    font: Theme.bodySmall.font
                    color: Theme.hintText
                }
            }
        }
    }
}
