import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// The way into the program questionnaire while the user has no personal program.
ActionCard {
    id: root
    required property HomeDynamicPageState model

    objectName: "startQuestionnaireCard"
    visible: root.model.showsStartQuestionnaire
    iconName: "assignment"
    title: Texts.app.startQuestionnaire
    subtitle: Texts.questionnaire.introSubtitle
    onTapped: root.model.startQuestionnaire()
}
