import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// Before the level questions: what they are for.
InfoPage {
    id: root
    objectName: "handstandStatusExplanation"

    InfoBadge { icon: "" }
    Label {
        objectName: "explanationText"
        width: parent.width
        text: BrisadeExplanationTexts.statusExplanation()
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
