import QtQuick
import Movara.Shared
import Movara.Texts

// One lead as an expandable row: the latest event's avatar and pill, the e-mail, the contact and termination
// marks, the latest update; "Mark as read", the client page and, expanded, the whole event history.
Column {
    id: root
    required property LeadListItemViewModel model
    property bool expanded: root.model.initiallyExpanded

    objectName: "leadListItem"
    spacing: 4

    // A mark on the row in its colour, shown only when it has a text.
    component LeadPill: Rectangle {
        id: pill
        property string text
        property color tint
        visible: pill.text.length > 0
        width: pillText.implicitWidth + 12
        height: pillText.implicitHeight + 4
        radius: 12
        color: Qt.alpha(pill.tint, 0.1)
        Text {
            id: pillText
            anchors.centerIn: parent
            text: pill.text
            textFormat: Text.PlainText
            font: Theme.labelSmall.font
            color: pill.tint
        }
    }

    Item {
        width: root.width
        height: Math.max(48, texts.implicitHeight + 16)
        Rectangle {
            id: avatar
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 20
            color: Qt.alpha(root.model.color, 0.2)
            MaterialIcon { anchors.centerIn: parent; name: root.model.icon; size: 20; color: root.model.color }
        }
        Column {
            id: texts
            x: avatar.x + avatar.width + 12
            width: trailing.x - x - 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            Row {
                width: parent.width
                spacing: 6
                Rectangle {
                    objectName: "unseenDot"
                    visible: !root.model.seen
                    width: 8
                    height: 8
                    radius: 4
                    color: "#2196F3"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "leadTitle"
                    width: parent.width - 14
                    text: root.model.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.titleSmall.font
                    color: Theme.text
                }
            }
            Text {
                objectName: "leadId"
                visible: root.model.idLine.length > 0
                text: root.model.idLine
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.textAlpha
            }
            Flow {
                width: parent.width
                spacing: 6
                LeadPill { text: root.model.eventText; tint: root.model.color }
                LeadPill { text: root.model.contactedText; tint: "#4CAF50" }
                LeadPill { text: root.model.terminatedText; tint: "#F44336" }
                Text { text: root.model.updateText; font: Theme.bodySmall.font; color: Theme.textAlpha }
            }
        }
        Row {
            id: trailing
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            RowIconButton {
                objectName: "markAsRead"
                visible: !root.model.seen
                icon: "mark_email_read"
                tip: Texts.coaching.leadsEvents.markAsRead
                onClicked: root.model.markAsRead()
            }
            RowIconButton {
                objectName: "openLeadClient"
                icon: "arrow_forward"
                accessibleName: Texts.coaching.inviteResult.viewClient
                onClicked: root.model.openClientPage()
            }
            RowIconButton {
                objectName: "expandLead"
                icon: root.expanded ? "expand_less" : "expand_more"
                accessibleName: root.expanded ? Texts.program.showLess : Texts.program.showMore
                onClicked: root.expanded = !root.expanded
            }
        }
    }
    // The history is made when the row is first expanded: a folded row of a long list never shows it.
    Loader {
        x: 16
        width: root.width - 32
        active: root.expanded
        visible: root.expanded
        sourceComponent: Column {
            objectName: "leadEvents"
            spacing: 6
            Text {
                visible: root.model.events.length === 0
                text: Texts.coaching.leadsEvents.noEvents
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
            Repeater {
                model: root.model.events
                delegate: Column {
                    id: historyEntry
                    required property var modelData
                    width: parent.width
                    Item {
                        width: parent.width
                        height: 20
                        MaterialIcon { id: eventIcon; name: historyEntry.modelData.icon; size: 16; color: historyEntry.modelData.color; anchors.verticalCenter: parent.verticalCenter }
                        Text {
                            x: eventIcon.width + 6
                            anchors.verticalCenter: parent.verticalCenter
                            text: historyEntry.modelData.type
                            textFormat: Text.PlainText
                            font: Theme.bodySmall.font
                            color: Theme.text
                        }
                        Text {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            text: historyEntry.modelData.time
                            font: Theme.bodySmall.font
                            color: Theme.textAlpha
                        }
                    }
                    Text {
                        visible: historyEntry.modelData.properties.length > 0
                        x: 22
                        width: parent.width - 22
                        text: historyEntry.modelData.properties
                        textFormat: Text.PlainText
                        wrapMode: Text.WrapAnywhere
                        font.family: "monospace"
                        font.pixelSize: 11
                        color: Theme.textAlpha
                    }
                }
            }
        }
    }
}
