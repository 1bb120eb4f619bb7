import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The level questions of a page (a LevelQuestionsListModel), 16 apart: three-way questions under their
// preview pictures, and single choices with the options their row names. `answerAction` receives the
// row's key and the tapped index.
Column {
    id: root
    property var questions: null
    property var answerAction: null

    objectName: "levelQuestions"
    spacing: 16

    Repeater {
        model: root.questions
        delegate: Loader {
            id: row
            required property string key
            required property string text
            required property string imageUrl
            required property int selectedIndex
            required property string kind
            required property var options
            objectName: "levelQuestion_" + row.key
            width: root.width
            sourceComponent: row.kind === "threeWay" ? threeWay : singleChoice

            Component {
                id: threeWay
                SkillStatusQuestion {
                    width: row.width
                    imageUrl: row.imageUrl
                    question: row.text
                    selectedIndex: row.selectedIndex
                    changeAction: (index) => root.answerAction(row.key, index)
                }
            }
            Component {
                id: singleChoice
                QuestionnaireRadioButtonInput {
                    width: row.width
                    title: row.text
                    options: row.options
                    selectedIndex: row.selectedIndex
                    changeAction: (index) => root.answerAction(row.key, index)
                }
            }
        }
    }
}
