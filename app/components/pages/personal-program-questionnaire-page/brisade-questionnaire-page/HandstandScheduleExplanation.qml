import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage

// Before the schedule questions: almost done, and why regular practice matters.
InfoPage {
    id: root
    objectName: "handstandScheduleExplanation"

    InfoBadge { icon: "calendar_today" }
    Label {
        objectName: "explanationText"
        width: parent.width
        text: BrisadeExplanationTexts.scheduleExplanation()
        font: Theme.titleMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
