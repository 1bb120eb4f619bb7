import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Blocs
import Movara.EquipmentSelectionPage
import Movara.PersonalProgramQuestionnairePage

// The equipment question over the remotely configured categories: the title, then the picker.
Column {
    id: root
    property QuestionnaireAnswerMap questionnaire: null
    property string questionTitle

    objectName: "dynamicEquipmentSelectionPage"
    spacing: Theme.spacing.l

    DynamicEquipmentSelectionPageState {
        id: page
        questionnaire: root.questionnaire
        questionTitle: root.questionTitle
    }

    Label {
        width: root.width
        text: page.title
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Loader {
        width: root.width
        active: page.picker !== null
        sourceComponent: DynamicEquipmentSelection { model: page.picker }
    }
}
