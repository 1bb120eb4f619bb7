import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.QuestionsComponents

// Whether the program or the user picks the workout split; the five splits only while the user picks.
Column {
    id: root
    required property OlderScheduleQuestionsState questions

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "olderSplitPreference"
        width: root.width
        title: root.questions.texts.splitPreferenceTitle
        options: root.questions.texts.splitPreferenceOptions
        selectedIndex: root.questions.chooseSplitIndex
        changeAction: (index) => root.questions.chooseSplitPreference(index)
    }
    QuestionnaireRadioButtonInput {
        objectName: "olderSplitSelection"
        width: root.width
        visible: root.questions.showSplitSelection
        title: root.questions.texts.splitTitle
        options: root.questions.texts.splitOptions
        selectedIndex: root.questions.splitIndex
        changeAction: (index) => root.questions.chooseSplit(index)
    }
}
