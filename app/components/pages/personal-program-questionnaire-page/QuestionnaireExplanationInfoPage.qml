import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage

// The first page of a questionnaire: a glowing badge, what the questions are for, the hint and the terms
// line, with the consent box where the edition asks for the consent. A tap anywhere moves on once allowed.
Item {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId

    readonly property QuestionnaireExplanationInfoPageState model: pageState

    objectName: "questionnaireExplanationInfoPage"

    QuestionnaireExplanationInfoPageState {
        id: pageState
        actions: root.actions
    }

    ExplanationConsentView {
        anchors.fill: parent
        model: pageState
        title: pageState.title
        subtitle: Texts.questionnaire.introSubtitle
        onTapped: pageState.tap()
    }
}
