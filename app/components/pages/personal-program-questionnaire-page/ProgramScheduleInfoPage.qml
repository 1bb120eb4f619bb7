import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.Texts

// The explanation before the schedule questions.
InfoPage {
    id: root
    objectName: "programScheduleInfoPage"
    pageId: "schedule-info"

    InfoBadge { icon: "calendar_today" }
    Label {
        width: parent.width
        text: Texts.questionnaire.schedule.title
        font: Theme.titleLarge.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
