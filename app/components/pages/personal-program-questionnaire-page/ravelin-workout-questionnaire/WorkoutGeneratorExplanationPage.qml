import QtQuick
import Movara.PersonalProgramQuestionnairePage
import Movara.QuestionnairePage
import Movara.Blocs

// The workout generator's first page: what the generator makes and the terms consent. A tap anywhere moves
// on once allowed; ticking the consent box moves on at once.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId

    readonly property WorkoutGeneratorExplanationPageState model: pageState

    objectName: "workoutGeneratorExplanationPage"

    WorkoutGeneratorExplanationPageState {
        id: pageState
        actions: root.actions
    }

    ExplanationConsentView {
        anchors.fill: parent
        model: pageState
        title: pageState.generatorTitle
        subtitle: pageState.generatorSubtitle
        onTapped: pageState.moveOn()
    }
}
