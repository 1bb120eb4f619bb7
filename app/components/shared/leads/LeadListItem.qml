import QtQuick
import QtQuick.Controls.Material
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
                Repeater {
                    model: [
                        { text: root.model.eventText, color: root.model.color },
                        { text: root.model.contactedText, color: "#4CAF50" },
                        { text: root.model.terminatedText, color: "#F44336" }
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        visible: modelData.text.length > 0
                        width: pill.implicitWidth + 12
                        height: pill.implicitHeight + 4
                        radius: 12
                        color: Qt.alpha(modelData.color, 0.1)
                        Text {
                            id: pill
                            anchors.centerIn: parent
                            text: modelData.text
                            textFormat: Text.PlainText
                            font: Theme.labelSmall.font
                            color: modelData.color
                        }
                    }
                }
                Text { text: root.model.updateText; font: Theme.bodySmall.font; color: Theme.textAlpha }
            }
        }
        Row {
            id: trailing
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            ToolButton {
                objectName: "markAsRead"
                visible: !root.model.seen
                ToolTip.text: Texts.coaching.leadsEvents.markAsRead
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: "mark_email_read"; size: 20; color: Theme.text }
                onClicked: root.model.markAsRead()
            }
            ToolButton {
                objectName: "openLeadClient"
                contentItem: MaterialIcon { name: "arrow_forward"; size: 20; color: Theme.text }
                onClicked: root.model.openClientPage()
            }
            ToolButton {
                objectName: "expandLead"
                contentItem: MaterialIcon { name: root.expanded ? "expand_less" : "expand_more"; size: 20; color: Theme.text }
                onClicked: root.expanded = !root.expanded
            }
        }
    }
    Column {
        objectName: "leadEvents"
        visible: root.expanded
        x: 16
        width: root.width - 32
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
                required property var modelData
                width: parent.width
                Item {
                    width: parent.width
                    height: 20
                    MaterialIcon { id: eventIcon; name: modelData.icon; size: 16; color: modelData.color; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        x: eventIcon.width + 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.type
                        textFormat: Text.PlainText
                        font: Theme.bodySmall.font
                        color: Theme.text
                    }
                    Text {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: modelData.time
                        font: Theme.bodySmall.font
                        color: Theme.textAlpha
                    }
                }
                Text {
                    visible: modelData.properties.length > 0
                    x: 22
                    width: parent.width - 22
                    text: modelData.properties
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
