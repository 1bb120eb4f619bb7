import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage
import Movara.Texts

// The explanation before the exercise preference questions.
InfoPage {
    id: root
    objectName: "exerciseSelectionInfoPage"
    pageId: "exercise-selection-info"

    InfoBadge { icon: "settings" }
    Label {
        width: parent.width
        text: Texts.questionnaire.statusPreferences.exercisePreferencesInfo
        font.family: Theme.titleMedium.font.family
        font.weight: Theme.titleMedium.font.weight
        font.pixelSize: 18
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 8 }
    Label {
        width: parent.width
        text: ExplanationTexts.exercisePreferencesInfoSubtitle()
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
