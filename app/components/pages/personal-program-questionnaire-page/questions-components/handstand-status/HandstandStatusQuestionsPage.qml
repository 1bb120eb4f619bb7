import QtQuick
import Movara.Shared
import Movara.Blocs
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The handstand level: whether a free handstand of 10 seconds holds, and unless it does the three wall
// questions in an area that grows in and shrinks away over 200 ms. An answer that settles the level moves on.
QuestionnaireQuestionPage {
    id: root
    property QuestionnairePageActions actions: null
    property QuestionnaireAnswerMap questionnaire: null
    property string pageId
    property bool showBottomNavigation: true

    objectName: "handstandStatusQuestionsPage"
    showContinueButton: page.showBottomNavigation
    continueAction: page.canContinue ? () => page.goNext() : null

    HandstandStatusQuestionsPageState {
        id: page
        actions: root.actions
        questionnaire: root.questionnaire
        pageId: root.pageId
        showBottomNavigation: root.showBottomNavigation
    }

    Column {
        width: parent.width - parent.leftPadding - parent.rightPadding
        Repeater {
            model: page.freestandingQuestion
            delegate: SkillStatusQuestion {
                required property var modelData
                objectName: "statusQuestion_" + modelData.key
                width: parent.width
                question: modelData.text
                imageUrl: modelData.imageUrl
                defaultImage: modelData.defaultImage
                selectedIndex: modelData.selectedIndex
                changeAction: index => page.answer(modelData.key, index)
            }
        }
        GrowingSection {
            objectName: "wallQuestions"
            width: parent.width
            shown: !page.canFreestand10Sec
            Column {
                width: parent.width
                Repeater {
                    model: page.wallQuestions
                    delegate: Column {
                        id: wallQuestion
                        required property var modelData
                        width: parent.width
                        Item { width: 1; height: 16 }
                        SkillStatusQuestion {
                            objectName: "statusQuestion_" + wallQuestion.modelData.key
                            width: parent.width
                            question: wallQuestion.modelData.text
                            imageUrl: wallQuestion.modelData.imageUrl
                            defaultImage: wallQuestion.modelData.defaultImage
                            selectedIndex: wallQuestion.modelData.selectedIndex
                            changeAction: index => page.answer(wallQuestion.modelData.key, index)
                        }
                    }
                }
            }
        }
    }
}
