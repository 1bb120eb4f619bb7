import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.ContentCards
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// When mobility is trained and how long a mobility block is, with the resulting workout day below.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "programMobilitySchedulingPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.handleAnswer() : null

    ProgramMobilitySchedulingPageV4State {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: Theme.spacing.l

        QuestionnaireRadioButtonInput {
            objectName: "whenToTrain"
            width: parent.width
            title: Texts.questionnaire.mobilitySchedule.whenToTrain
            options: [Texts.questionnaire.mobilitySchedule.options.afterWorkout,
                      Texts.questionnaire.mobilitySchedule.options.daily,
                      Texts.questionnaire.mobilitySchedule.options.onlyOffDays]
            optionSubtitles: ["", Texts.questionnaire.mobilitySchedule.subtitles.daily,
                              Texts.questionnaire.mobilitySchedule.subtitles.onlyOffDays]
            selectedIndex: page.offDaysIndex
            changeAction: (index) => page.chooseOffDays(index)
        }
        CustomSplitNote {
            objectName: "customSplitWarning"
            visible: page.showCustomSplitWarning
            width: parent.width
            text: Texts.questionnaire.mobilitySchedule.customSplitWarning
        }
        QuestionnaireRadioButtonInput {
            objectName: "mobilitySpecifyDuration"
            width: parent.width
            title: Texts.questionnaire.mobilitySchedule.duration.question
            options: [Texts.questionnaire.mobilitySchedule.duration.options.choose,
                      Texts.questionnaire.mobilitySchedule.duration.options.optimal]
            selectedIndex: page.specifyDurationIndex
            changeAction: (index) => page.chooseSpecifyDuration(index)
        }
        Column {
            objectName: "sessionLengthArea"
            visible: page.showSessionLength
            width: parent.width
            spacing: Theme.spacing.xxl
            QuestionnaireToggleButtonInput {
                objectName: "sessionLength"
                width: parent.width
                title: Texts.questionnaire.mobilitySchedule.sessionLength.question
                description: page.sessionLengthNote
                options: [Texts.questionnaire.mobilitySchedule.sessionLength.durations.fiveMin,
                          Texts.questionnaire.mobilitySchedule.sessionLength.durations.tenMin,
                          Texts.questionnaire.mobilitySchedule.sessionLength.durations.fifteenMin,
                          Texts.questionnaire.mobilitySchedule.sessionLength.durations.twentyMin]
                selectedIndex: page.sessionLengthIndex
                changeAction: (index) => page.chooseSessionLength(index)
            }
            PersonalProgramWorkoutDurationComponent {
                width: parent.width
                questionnaire: page.answers
                isSingleWorkout: false
            }
        }
    }
}
