import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// The way into the split builder; with a custom split stored, its status with edit and reset.
Column {
    id: root
    required property ScheduleQuestionsState questions

    spacing: Theme.spacing.m

    Row {
        objectName: "optionalDivider"
        visible: !root.questions.hasCustomSplit
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(300, root.width)
        spacing: Theme.spacing.s
        Rectangle { width: (parent.width - optionalLabel.width) / 2 - Theme.spacing.s; height: 1; color: Theme.mutedText; anchors.verticalCenter: parent.verticalCenter }
        Label { id: optionalLabel; text: Texts.questionnaire.schedule.customSplitBuilder.optional; font: Theme.labelMedium.font; color: Theme.mutedText }
        Rectangle { width: (parent.width - optionalLabel.width) / 2 - Theme.spacing.s; height: 1; color: Theme.mutedText; anchors.verticalCenter: parent.verticalCenter }
    }
    Label {
        objectName: "customSplitTitle"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: root.questions.hasCustomSplit ? Texts.questionnaire.schedule.customSplitBuilder.usingCustomSplit
                                            : Texts.questionnaire.schedule.customSplitBuilder.customizePrompt
        font: Theme.titleMedium.font
        color: Theme.text
    }
    Label {
        visible: root.questions.hasCustomSplit
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: Texts.questionnaire.schedule.customSplitBuilder.resetInstructions
        font: Theme.bodyMedium.font
        color: Theme.mutedText
    }
    KitFilledButton {
        objectName: "editCustomSplit"
        visible: root.questions.hasCustomSplit
        anchors.horizontalCenter: parent.horizontalCenter
        iconName: "edit"
        text: Texts.questionnaire.schedule.customSplitBuilder.editButton
        onClicked: root.questions.openSplitBuilder()
    }
    KitFilledButton {
        objectName: "resetCustomSplit"
        visible: root.questions.hasCustomSplit
        anchors.horizontalCenter: parent.horizontalCenter
        tonal: true
        iconName: "close"
        text: Texts.questionnaire.schedule.customSplitBuilder.resetButton
        onClicked: root.questions.askClearCustomSplit()
    }
    KitFilledButton {
        objectName: "buildCustomSplit"
        visible: !root.questions.hasCustomSplit
        anchors.horizontalCenter: parent.horizontalCenter
        tonal: true
        text: Texts.questionnaire.schedule.customSplitBuilder.buildButton
        onClicked: root.questions.openSplitBuilder()
    }
}
