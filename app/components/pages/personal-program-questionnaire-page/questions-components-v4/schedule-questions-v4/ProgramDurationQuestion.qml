import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether the user sets the average workout length: then the lengths, else how time-efficient to train;
// optionally supersets with reduced rest.
Column {
    id: root
    required property ScheduleQuestionsState questions
    property bool showSupersetOption: false

    spacing: Theme.spacing.l

    QuestionnaireRadioButtonInput {
        objectName: "specifyDuration"
        width: root.width
        title: Texts.questionnaire.schedule.durationQuestion
        options: [Texts.questionnaire.schedule.durationOptions.choose, Texts.questionnaire.schedule.durationOptions.optimal]
        selectedIndex: root.questions.specifyDurationIndex
        changeAction: (index) => root.questions.chooseSpecifyDuration(index)
    }
    Item {
        width: root.width
        height: follow.item ? follow.item.implicitHeight : 0
        clip: true
        Behavior on height { NumberAnimation { duration: 200 } }
        Loader {
            id: follow
            width: parent.width
            sourceComponent: root.questions.showDurationOptions ? durationOptions : timeEfficiency
        }
    }
    Component {
        id: durationOptions
        ProgramWorkoutDurationOptions {
            questions: root.questions
        }
    }
    Component {
        id: timeEfficiency
        QuestionnaireRadioButtonInput {
            objectName: "timeEfficiency"
            title: Texts.questionnaire.schedule.timeEfficiencyQuestion
            options: [Texts.questionnaire.schedule.timeEfficiencyOptions.comprehensive,
                      Texts.questionnaire.schedule.timeEfficiencyOptions.balanced,
                      Texts.questionnaire.schedule.timeEfficiencyOptions.maximal]
            optionSubtitles: [Texts.questionnaire.schedule.timeEfficiencySubtitles.comprehensive,
                              Texts.questionnaire.schedule.timeEfficiencySubtitles.balanced,
                              Texts.questionnaire.schedule.timeEfficiencySubtitles.maximal]
            selectedIndex: root.questions.timeEfficiencyIndex
            changeAction: (index) => root.questions.chooseTimeEfficiency(index)
        }
    }
    CheckboxTileCard {
        objectName: "supersetOption"
        visible: root.showSupersetOption
        title: Texts.questionnaire.schedule.supersetsWithReducedRest
        subtitle: Texts.questionnaire.schedule.supersetsWithReducedRestSubtitle
        checked: root.questions.supersets
        onToggled: (checked) => root.questions.setSupersets(checked)
    }
}
