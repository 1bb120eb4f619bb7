import QtQuick
import Movara.Shared

// One message of a thread feed: a card at the right for the user's own messages and at the left for the
// others', 85 % of the row wide and at most 600, with the body and a footer of its replies, the send time
// and, for administrators, the read receipt. Once drawn it marks its message read by the signed-in user.
// A feed opens with many of these at once: the card is laid out by hand, and the parts most messages lack
// are only made for those that have them.
Item {
    id: root
    required property MessageFeedModel feed
    required property int index
    required property string messageId
    required property bool isOwn
    required property bool hasBody
    required property string bodyText
    required property bool bodyHasLinks
    required property string bodyHtml
    required property string sendTimeText
    required property bool isSelected
    required property var attachments
    required property var contentAttachments
    required property int referenceKind
    required property bool notSent
    required property bool showsReplies
    required property string repliesText
    required property int unreadReplies
    required property var replyAvatars
    required property bool showsReceipt
    required property bool receiptRead
    required property string receiptTooltip
    required property bool unreadByMe

    objectName: "messageItem_" + root.messageId
    implicitHeight: card.height + 4

    // After the frame that drew it, as long as it is still shown.
    function markWhenDrawn() {
        if (root.unreadByMe)
            Qt.callLater(root.feed.markRead, root.messageId)
    }
    Component.onCompleted: root.markWhenDrawn()
    onUnreadByMeChanged: root.markWhenDrawn()
    // A reused delegate shows another message.
    onMessageIdChanged: root.markWhenDrawn()

    Rectangle {
        id: card
        objectName: "messageCard"
        x: root.isOwn ? root.width - width - 4 : 4
        width: root.feed.cardWidth(root.width) - 8
        height: footer.y + footer.height + 8
        radius: 12
        color: root.isOwn ? Theme.foreground : Theme.background10

        MessageBody {
            id: body
            x: 8
            y: 8
            width: card.width - 16
            feed: root.feed
            hasBody: root.hasBody
            bodyText: root.bodyText
            bodyHasLinks: root.bodyHasLinks
            bodyHtml: root.bodyHtml
            attachments: root.attachments
            contentAttachments: root.contentAttachments
            referenceKind: root.referenceKind
            messageId: root.messageId
            notSent: root.notSent
        }

        Item {
            id: footer
            objectName: "messageFooter"
            x: 8
            y: body.y + body.height + 8
            width: card.width - 16
            height: Math.max(time.implicitHeight, replies.item ? replies.item.implicitHeight : 0,
                             receipt.item ? receipt.item.implicitHeight : 0)

            Loader {
                id: replies
                anchors { left: parent.left; bottom: parent.bottom }
                active: root.showsReplies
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
                                model: root.replyAvatars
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
                            text: root.repliesText
                            font: Theme.labelSmall.font
                            color: Theme.text
                        }
                        CountBadge {
                            objectName: "unreadRepliesBadge"
                            anchors.verticalCenter: parent.verticalCenter
                            count: root.unreadReplies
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
                id: receipt
                anchors { right: time.left; rightMargin: 8; bottom: parent.bottom }
                active: root.showsReceipt
                sourceComponent: AdminReadStatus {
                    objectName: "messageReceipt"
                    read: root.receiptRead
                    tooltip: root.receiptTooltip
                    unreadIcon: "close"
                }
            }
            Text {
                id: time
                objectName: "messageTime"
                anchors { right: parent.right; bottom: parent.bottom }
                text: root.sendTimeText
                font.family: Theme.bodySmall.font.family
                font.pixelSize: 11
                color: Qt.alpha(Theme.textAlpha, 0.5)
            }
        }

        // The outline of the focused message lies above the content, so a picture at the edge does not cover it.
        Rectangle {
            objectName: "messageOutline"
            visible: root.isSelected
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            border.width: 4
            border.color: Theme.primaryAccent
        }
    }
}
