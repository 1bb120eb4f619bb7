import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts
import Movara.PersonalProgramQuestionnairePage

// Why the handstand program trains balance, strength and mobility together.
InfoPage {
    id: root
    objectName: "handstandBalanceStrengthMobilityExplanation"

    InfoBadge { icon: "" }
    Label {
        objectName: "explanationTitle"
        width: parent.width
        text: Texts.questionnaire.brisade.balanceStrengthMobilityExplanation.title
        font: Theme.titleLarge.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "explanationSubtitle"
        width: parent.width
        topPadding: 16
        text: BrisadeExplanationTexts.balanceStrengthMobilitySubtitle()
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
