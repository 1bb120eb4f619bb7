import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// Whether mobility training ends the workouts; a choice is stored and moves on at once, so the foot only
// asks to select.
SingleQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property bool showBottomNavigation: true

    objectName: "holmgardMobilitySelectionPage"
    nextAction: null

    HolmgardIncludeChoiceState {
        id: page
        answerPath: "priorities.mobility.include"
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        y: Theme.spacing.xl
        x: Theme.spacing.l
        width: parent.width - 2 * Theme.spacing.l
        spacing: Theme.spacing.l

        MyCard {
            objectName: "holmgardMobilityPicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200
            clip: true
            Image {
                anchors.fill: parent
                // Our own picture of a mobility routine, shipped with the App.
                source: "qrc:/assets/landing/exercises/full-body-mobility/thumbnail.jpg"
                fillMode: Image.PreserveAspectCrop
            }
        }
        Label {
            width: parent.width
            text: page.mobilityNote
            font.family: Theme.titleMedium.font.family
            font.pointSize: 14
            color: Theme.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        QuestionnaireRadioButtonInput {
            objectName: "holmgardMobilityChoice"
            width: parent.width
            title: page.mobilityTitle
            options: page.mobilityOptions
            selectedIndex: page.selectedIndex
            changeAction: (index) => page.choose(index)
        }
    }
}
