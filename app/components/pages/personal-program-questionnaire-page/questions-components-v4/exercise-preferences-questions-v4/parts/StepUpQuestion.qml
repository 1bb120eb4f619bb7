import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage

// Whether the user can do 12 or more step-ups: the step-up picture, then Yes, No and Unsure.
Column {
    id: root
    property string picture
    property int selectedIndex: -1
    property var changeAction: null

    objectName: "stepUpQuestion"
    spacing: 8

    QuestionnaireExercisePreviewImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(150, root.width)
        height: width
        imageUrl: root.picture
    }
    QuestionnaireToggleButtonInput {
        objectName: "stepUpInput"
        width: root.width
        title: Texts.questionnaire.statusPreferences.canStepUp
        options: [Texts.questionnaire.yes, Texts.questionnaire.no, Texts.questionnaire.unsure]
        selectedIndex: root.selectedIndex
        changeAction: root.changeAction
    }
}
