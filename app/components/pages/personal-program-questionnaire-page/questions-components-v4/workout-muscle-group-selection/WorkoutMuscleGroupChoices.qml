import QtQuick
import Movara.QuestionnairePage
import Movara.PersonalProgramQuestionnairePage

// The choice of muscle groups of a single workout's page; the figures follow the signed-in user.
QuestionnaireItemSelectionInput {
    id: root
    required property var page

    objectName: "muscleGroupChoices"
    options: root.page.options
    selectedKeys: root.page.selectedKeys
    changeAction: (key) => root.page.toggle(key)
    leadingDelegate: Component {
        MuscleGroupIcon {
            required property var modelData
            muscles: modelData.muscles
        }
    }
}
