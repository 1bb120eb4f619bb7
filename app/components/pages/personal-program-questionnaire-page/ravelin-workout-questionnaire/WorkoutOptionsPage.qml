import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.ContentCards
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The last page of the workout generator: the workout's length where it trains more than mobility and
// handstand, the supersets choice, the mobility and handstand lengths where they are trained, and the
// resulting duration. Continue generates the workout.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId

    objectName: "workoutOptionsPage"
    continueAction: () => pageState.next()

    WorkoutOptionsPageState {
        id: pageState
        actions: root.actions
        questionnaire: root.questionnaire
    }
    ScheduleQuestionsState {
        id: durationQuestions
        questionnaire: root.questionnaire
        isSingleWorkout: true
        offersSeparateDuration: false
        offersDurationSummary: false
    }
    HandstandScheduleQuestionsState {
        id: handstandQuestions
        questionnaire: root.questionnaire
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        spacing: Theme.spacing.l

        Loader {
            objectName: "workoutDurationArea"
            width: parent.width
            active: pageState.showDurationOptions
            visible: active
            sourceComponent: Component {
                ProgramWorkoutDurationOptions { questions: durationQuestions }
            }
        }
        CheckboxTileCard {
            objectName: "supersetsOption"
            title: Texts.questionnaire.schedule.supersetsWithReducedRest
            subtitle: Texts.questionnaire.schedule.supersetsWithReducedRestSubtitle
            checked: pageState.supersets
            onToggled: (checked) => pageState.setSupersets(checked)
        }
        QuestionnaireSliderInput {
            objectName: "mobilityLength"
            visible: pageState.showMobilitySlider
            width: parent.width
            title: Texts.questionnaire.schedule.howLongMobilityPortion
            description: Texts.questionnaire.schedule.inAdditionToWorkoutDuration
            options: pageState.mobilityLabels
            selectedIndex: pageState.mobilityIndex
            changeAction: (index) => pageState.chooseMobilityLength(index)
        }
        ProgramHandstandDurationSelection {
            objectName: "handstandLength"
            visible: pageState.showHandstandDuration
            width: parent.width
            questions: handstandQuestions
            question: Texts.questionnaire.schedule.howLongHandstandPortion
        }
        Loader {
            objectName: "workoutDurationPreview"
            width: parent.width
            active: pageState.showDurationPreview
            visible: active
            sourceComponent: Component {
                PersonalProgramWorkoutDurationComponent {
                    questionnaire: pageState.answers
                    isSingleWorkout: true
                }
            }
        }
    }
}
