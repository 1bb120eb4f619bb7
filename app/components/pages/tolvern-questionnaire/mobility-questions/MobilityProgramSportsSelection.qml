import QtQuick
import Movara.QuestionnairePage
import Movara.TolvernQuestionnaire

// The sports options, each with its icon.
QuestionnaireItemSelectionInput {
    id: root
    required property MobilityProgramSportsSelectionState page

    objectName: "sportsInput"
    options: root.page.options
    selectedKeys: root.page.selectedKeys
    changeAction: (key) => root.page.selectValue(key)
}
