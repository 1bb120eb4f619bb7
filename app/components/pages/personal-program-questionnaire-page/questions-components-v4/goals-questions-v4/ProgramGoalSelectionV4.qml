import QtQuick
import Movara.Shared
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The goal options: a multiple choice whose cards lead with the goal's icon, tinted to read on the card.
QuestionnaireItemSelectionInput {
    id: root
    required property ProgramGoalSelectionPageState page

    objectName: "goalSelection"
    title: root.page.title
    options: root.page.options
    selectedKeys: root.page.selectedKeys
    changeAction: (key) => root.page.selectValue(key)
}
