import QtQuick
import Movara.Shared

// One message of a thread feed: a card at the right of its row for the user's own messages and at the left
// for the others', 85 % of the row wide and at most 600, with the body and a footer of its replies, the send
// time and, for administrators, the read receipt. Once drawn it marks its message read by the signed-in user.
// A feed opens with many of these at once, so the card is the delegate itself and makes only its text and
// its time: a body without links is plain text (selectable once the pointer is over it), and everything most
// messages lack (the selectable body, files and references, replies, the receipt, the outline) is made in
// one loader, and its roles only read, for the messages that have one of them.
Rectangle {
    id: root
    required property MessageFeedModel feed
    // The width of the row the card stands in.
    required property real rowWidth
    required property var model
    required property int index
    required property string messageId
    required property bool isOwn
    required property bool hasBody
    required property string bodyText
    required property bool bodyHasLinks
    required property string sendTimeText
    required property bool unreadByMe
    // Anything but the plain body and the time; what it is, only a card with parts reads.
    required property bool showsParts
    // The pointer came over a plain body once: it stays selectable while this message is shown.
    property bool selecting: false

    objectName: "messageItem_" + root.messageId
    x: root.isOwn ? root.rowWidth - width - 4 : 4
    width: root.feed.cardWidth(root.rowWidth) - 8
    height: plainBody.height + (parts.item ? parts.item.extrasHeight : 0)
            + Math.max(time.implicitHeight, parts.item ? parts.item.repliesHeight : 0) + 24
    radius: 12
    color: root.isOwn ? Theme.foreground : Theme.background10

    // After the frame that drew it, as long as it is still shown. Not through Qt.callLater: it runs a function
    // queued by many cards once, with the last card's message only.
    function markWhenDrawn() {
        if (root.unreadByMe)
            root.feed.markReadSoon(root.messageId)
    }
    Component.onCompleted: root.markWhenDrawn()
    onUnreadByMeChanged: root.markWhenDrawn()
    // A reused delegate shows another message.
    onMessageIdChanged: {
        root.selecting = false
        root.markWhenDrawn()
    }

    Text {
        id: plainBody
        objectName: "messageBody"
        x: 8
        y: 8
        width: root.width - 16
        height: root.hasBody ? (parts.item && parts.item.selectable ? parts.item.selectable.implicitHeight : implicitHeight) : 0
        visible: root.hasBody && !(parts.item && parts.item.selectable)
        text: root.hasBody && !root.bodyHasLinks ? root.bodyText : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: Theme.bodyMedium.font.pixelSize
        font.weight: Font.Medium
        color: Theme.text

        HoverHandler {
            enabled: root.hasBody && !root.bodyHasLinks && !root.selecting
            onHoveredChanged: if (hovered) root.selecting = true
        }
    }
    Text {
        id: time
        objectName: "messageTime"
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        text: root.sendTimeText
        font.family: Theme.bodySmall.font.family
        font.pixelSize: 11
        color: Qt.alpha(Theme.textAlpha, 0.5)
    }
    // Laid over the whole card, in its coordinates: the parts place themselves around the body and the time.
    Loader {
        id: parts
        anchors.fill: parent
        active: root.showsParts || root.selecting
        sourceComponent: Item {
            id: shownParts
            readonly property bool hasExtras: root.model.hasAttachments || root.model.hasContentAttachments
                                              || root.model.notSent || root.model.referenceKind !== MessageFeedModel.NoReference
            readonly property Item selectable: selectableBody.item
            readonly property real extrasHeight: extras.height
            readonly property real repliesHeight: replies.item ? replies.item.implicitHeight : 0
            // Text with links, or a plain body the pointer came over: selectable rich text.
            Loader {
                id: selectableBody
                x: 8
                y: 8
                width: root.width - 16
                active: root.hasBody && (root.bodyHasLinks || root.selecting)
                sourceComponent: TextEdit {
                    objectName: "messageBody"
                    text: root.bodyHasLinks ? root.model.bodyHtml : root.bodyText
                    textFormat: root.bodyHasLinks ? TextEdit.RichText : TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font: plainBody.font
                    color: Theme.text
                    selectionColor: Qt.alpha(Theme.primaryAccent, 0.4)
                    onLinkActivated: link => root.feed.openLink(link)
                    HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor }
                }
            }
            Loader {
                id: extras
                x: 8
                y: plainBody.y + plainBody.height
                width: root.width - 16
                height: active && item ? item.implicitHeight : 0
                active: shownParts.hasExtras
                sourceComponent: MessageBody {
                    feed: root.feed
                    messageId: root.messageId
                    hasBody: root.hasBody
                    hasAttachments: root.model.hasAttachments
                    attachments: root.model.hasAttachments ? root.model.attachments : []
                    hasContentAttachments: root.model.hasContentAttachments
                    contentAttachments: root.model.hasContentAttachments ? root.model.contentAttachments : []
                    referenceKind: root.model.referenceKind
                    notSent: root.model.notSent
                }
            }
            Loader {
                id: replies
                x: 8
                y: root.height - 8 - height
                active: root.model.showsReplies
                sourceComponent: Item {
                    objectName: "repliesRow"
                    implicitWidth: repliesLine.implicitWidth
                    implicitHeight: repliesLine.implicitHeight
                    Row {
                        id: repliesLine
                        spacing: 8
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: -8
                            Repeater {
                                model: root.model.replyAvatars
                                delegate: ChatAvatar {
                                    required property string modelData
                                    url: modelData
                                    size: 30
                                    round: true
                                }
                            }
                        }
                        Text {
                            objectName: "repliesText"
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.model.repliesText
                            font: Theme.labelSmall.font
                            color: Theme.text
                        }
                        CountBadge {
                            objectName: "unreadRepliesBadge"
                            anchors.verticalCenter: parent.verticalCenter
                            count: root.model.unreadReplies
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.feed.openReplies(root.index)
                    }
                }
            }
            Loader {
                x: time.x - 8 - width
                y: root.height - 8 - height
                active: root.model.showsReceipt
                sourceComponent: AdminReadStatus {
                    objectName: "messageReceipt"
                    read: root.model.receiptRead
                    tooltip: root.model.receiptTooltip
                    unreadIcon: "close"
                }
            }
            // The outline of the focused message lies above the content, so a picture at the edge does not
            // cover it.
            Rectangle {
                objectName: "messageOutline"
                visible: root.model.isSelected
                anchors.fill: parent
                radius: root.radius
                color: "transparent"
                border.width: 4
                border.color: Theme.primaryAccent
            }
        }
    }
}
