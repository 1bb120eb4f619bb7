import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage

// One exercise of the readiness questions: its picture, whether the user can do it (with the note about
// easier options after No or Unsure) and, after Yes, how many.
Column {
    id: root
    // {question, countQuestion, note, picture, gate, showsNote, showsCount, count}
    required property var exercise
    property var countOptions: []
    property var gateAction: null
    property var countAction: null

    topPadding: 8

    QuestionnaireExercisePreviewImage {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(150, root.width)
        height: width
        imageUrl: root.exercise.picture
    }
    Item { width: 1; height: 8 }
    QuestionnaireToggleButtonInput {
        objectName: "readinessGate"
        width: root.width
        title: root.exercise.question
        options: [Texts.questionnaire.yes, Texts.questionnaire.no, Texts.questionnaire.unsure]
        selectedIndex: root.exercise.gate
        changeAction: root.gateAction
    }
    Label {
        objectName: "readinessNote"
        visible: root.exercise.showsNote
        width: root.width
        topPadding: 4
        text: root.exercise.note
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 12
        color: Theme.textAlpha
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16; visible: root.exercise.showsCount }
    QuestionnaireToggleButtonInput {
        objectName: "readinessCount"
        visible: root.exercise.showsCount
        width: root.width
        bottomPadding: 24
        title: root.exercise.countQuestion
        options: root.countOptions
        selectedIndex: root.exercise.count
        changeAction: root.countAction
    }
}
