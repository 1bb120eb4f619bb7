import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.Blocs
import Movara.QuestionnairePage

// A full-page explanation that a tap anywhere answers, its empty space included: the content in a centred
// column at most 400 points wide, then flexible space and "Tap to continue". No button, no back action.
Item {
    id: root
    default property alias content: contentColumn.data
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId

    objectName: "infoPage"

    function handleAnswer() { QuestionnaireServices.answer(root.pageId, root.actions ? () => root.actions.next() : null) }

    Rectangle {
        anchors.fill: parent
        color: Theme.background00
    }
    MouseArea {
        objectName: "infoPageTapArea"
        anchors.fill: parent
        onClicked: root.handleAnswer()
    }

    Item {
        anchors.fill: parent
        anchors.margins: 16
        Column {
            id: contentColumn
            objectName: "infoContent"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: Math.min(400, parent.width)
        }
        Label {
            objectName: "tapToContinue"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            text: Texts.questionnaire.tapToContinue
            font: Theme.bodyMedium.font
            color: Theme.text
        }
    }
}
