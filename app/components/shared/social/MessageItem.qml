import QtQuick
import QtQuick.Layouts
import Movara.Shared

// One message of a thread feed: a card at the right for the user's own messages and at the left for the
// others', 85 % of the row wide and at most 600, with the body and a footer of its replies, the send time
// and, for administrators, the read receipt. Once drawn it marks its message read by the signed-in user.
Item {
    id: root
    required property MessageFeedModel feed
    required property int index
    required property string messageId
    required property bool isOwn
    required property bool hasBody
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

    MyCard {
        id: card
        objectName: "messageCard"
        x: root.isOwn ? root.width - width - 4 : 4
        width: root.feed.cardWidth(root.width) - 8
        height: column.implicitHeight
        radius: 12
        color: root.isOwn ? Theme.foreground : Theme.background10
        borderWidth: root.isSelected ? 4 : 0
        borderColor: Theme.primaryAccent

        ColumnLayout {
            id: column
            width: card.width
            spacing: 0

            MessageBody {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                feed: root.feed
                hasBody: root.hasBody
                bodyHtml: root.bodyHtml
                attachments: root.attachments
                contentAttachments: root.contentAttachments
                referenceKind: root.referenceKind
                messageId: root.messageId
                notSent: root.notSent
            }

            RowLayout {
                objectName: "messageFooter"
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 8

                Item {
                    objectName: "repliesRow"
                    visible: root.showsReplies
                    implicitWidth: replies.implicitWidth
                    implicitHeight: replies.implicitHeight
                    Layout.alignment: Qt.AlignBottom
                    RowLayout {
                        id: replies
                        spacing: 8
                        Row {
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
                            text: root.repliesText
                            font: Theme.labelSmall.font
                            color: Theme.text
                        }
                        CountBadge {
                            objectName: "unreadRepliesBadge"
                            count: root.unreadReplies
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: root.feed.openReplies(root.index)
                    }
                }
                Item { Layout.fillWidth: true; implicitHeight: 1 }
                AdminReadStatus {
                    objectName: "messageReceipt"
                    visible: root.showsReceipt
                    Layout.alignment: Qt.AlignBottom
                    read: root.receiptRead
                    tooltip: root.receiptTooltip
                    unreadIcon: "close"
                }
                Text {
                    objectName: "messageTime"
                    Layout.alignment: Qt.AlignBottom
                    text: root.sendTimeText
                    font.family: Theme.bodySmall.font.family
                    font.pixelSize: 11
                    color: Qt.alpha(Theme.textAlpha, 0.5)
                }
            }
        }
    }
}
