import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.PersonalProgramQuestionnairePage
import Movara.Texts

// The explanation before the goal question: a trophy badge, the title and subtitle (the edition's defaults
// unless given), the items with check marks in a column as wide as its widest row, and "And much more...".
InfoPage {
    id: root
    property var items: []
    property string title
    property string subtitle

    objectName: "goalInfoPage"
    pageId: "goals-info"

    InfoBadge { icon: "emoji_events" }
    Label {
        objectName: "goalInfoTitle"
        width: parent.width
        text: ExplanationTexts.goalsTitle(root.title)
        font: Theme.titleLarge.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Label {
        objectName: "goalInfoSubtitle"
        width: parent.width
        topPadding: Theme.spacing.s
        text: ExplanationTexts.goalsSubtitle(root.subtitle)
        font: Theme.bodyMedium.font
        color: Theme.mutedText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 16 }
    Column {
        id: itemColumn
        objectName: "goalItems"
        anchors.horizontalCenter: parent.horizontalCenter
        // As wide as the widest row, every row stretched to it; a long text wraps within the page's column.
        width: Math.min(parent.width, widest.widest)
        QtObject {
            id: widest
            property real widest: 0
        }
        Repeater {
            id: rows
            model: root.items
            delegate: Item {
                id: row
                required property string modelData
                objectName: "goalItem"
                width: itemColumn.width
                height: rowContent.implicitHeight + 16 + 16
                readonly property real natural: 8 + 28 + 12 + itemText.implicitWidth + 8
                Component.onCompleted: widest.widest = Math.max(widest.widest, row.natural)
                Row {
                    id: rowContent
                    x: 8
                    y: 16
                    width: row.width - 16
                    spacing: 12
                    Rectangle {
                        width: 28
                        height: 28
                        radius: 14
                        color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.2)
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "check"
                            size: 20
                            color: Theme.primaryAccent
                        }
                    }
                    Label {
                        id: itemText
                        width: rowContent.width - 28 - 12
                        text: row.modelData
                        font: Theme.titleSmall.font
                        color: Theme.text
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
    }
    Item { width: 1; height: 8 }
    Label {
        objectName: "goalAndMore"
        width: parent.width
        text: Texts.questionnaire.goals.andMore
        font: Theme.bodyMedium.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
    }
}
