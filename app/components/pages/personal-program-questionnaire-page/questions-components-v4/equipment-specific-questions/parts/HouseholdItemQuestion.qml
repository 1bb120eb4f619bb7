import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.QuestionnairePage

// A yes/no question about a household item: its picture in a square card beside the question and its
// explanation, above the No/Yes toggle.
QuestionnaireToggleButtonInput {
    id: root
    // {picture, question, explanation, selectedIndex}
    required property var question

    selectedIndex: root.question.selectedIndex
    header: Component {
        Row {
            spacing: 8
            MyCard {
                width: 100
                height: 100
                clip: true
                Image {
                    anchors.fill: parent
                    source: root.question.picture
                    sourceSize: Qt.size(100, 100)
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
            }
            Column {
                width: root.width - 108
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Label {
                    objectName: "householdQuestion"
                    width: parent.width
                    text: root.question.question
                    font: Theme.titleMedium.font
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Label {
                    width: parent.width
                    text: root.question.explanation
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
