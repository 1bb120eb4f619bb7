import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.QuestionnairePage

// One three-way level question under the exercise's preview picture: "No" (0), "Yes" (1), "Unsure" (2).
// `selectedIndex` is the stored answer (-1 for none); `changeAction` receives the pressed index.
Column {
    id: root
    property var changeAction: null
    property string imageUrl
    /// The picture's path is one on the default-image host.
    property bool defaultImage: false
    property string question
    property int selectedIndex: -1

    objectName: "skillStatusQuestion"
    spacing: 16

    QuestionnaireExercisePreviewImage {
        anchors.horizontalCenter: parent.horizontalCenter
        imageUrl: root.imageUrl
        defaultImage: root.defaultImage
    }
    QuestionnaireToggleButtonInput {
        width: root.width
        title: root.question
        options: [Texts.questionnaire.no, Texts.questionnaire.yes, Texts.questionnaire.unsure]
        selectedIndex: root.selectedIndex
        changeAction: root.changeAction
    }
}
