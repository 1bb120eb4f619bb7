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
        title: root.questions.splitPreferenceTitle
        options: root.questions.splitPreferenceOptions
        selectedIndex: root.questions.chooseSplitIndex
        changeAction: (index) => root.questions.chooseSplitPreference(index)
    }
    QuestionnaireRadioButtonInput {
        objectName: "olderSplitSelection"
        width: root.width
        visible: root.questions.showSplitSelection
        title: root.questions.splitTitle
        options: root.questions.splitOptions
        selectedIndex: root.questions.splitIndex
        changeAction: (index) => root.questions.chooseSplit(index)
    }
}
