import QtQuick
import Movara.Shared
import Movara.Texts

// The signed-in user's conversations, most recently updated first, under "All Messages" in a card; with
// `showEmptyState` a placeholder card when there are none, else nothing at all. `hidden` shows nothing.
Item {
    id: root
    property bool hidden: false
    property real margin: 8
    property bool showEmptyState: false

    objectName: "threadPreviewList"
    visible: threads.showsThreads || threads.showsEmptyState
    implicitHeight: root.visible ? column.implicitHeight + 2 * root.margin : 0

    ThreadPreviewListModel {
        id: threads
        hidden: root.hidden
        showEmptyState: root.showEmptyState
    }

    Column {
        id: column
        x: root.margin
        y: root.margin
        width: root.width - 2 * root.margin
        spacing: Theme.spacing.s

        Text {
            objectName: "threadPreviewListHeading"
            text: Texts.app.profilePage.allMessages
            font: Theme.labelMedium.font
            color: Theme.text
        }
        MyCard {
            objectName: "threadPreviewCard"
            visible: threads.showsThreads
            width: column.width
            height: rows.implicitHeight
            Column {
                id: rows
                width: column.width
                Repeater {
                    model: threads
                    delegate: Column {
                        id: row
                        required property int index
                        required property string partnerUid
                        width: rows.width
                        Rectangle {
                            visible: row.index > 0
                            width: parent.width
                            height: 1
                            color: Qt.alpha(Theme.foreground, 0.5)
                        }
                        MessageThreadPreview {
                            width: parent.width
                            partnerUid: row.partnerUid
                            findByPartner: true
                        }
                    }
                }
            }
        }
        MyCard {
            objectName: "threadPreviewEmpty"
            visible: threads.showsEmptyState
            width: column.width
            height: empty.implicitHeight + 100
            Column {
                id: empty
                y: 50
                width: column.width
                spacing: Theme.spacing.s
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 48
                    height: 48
                    radius: 12
                    color: Qt.alpha(Theme.textAlpha, 0.1)
                    MaterialIcon { anchors.centerIn: parent; name: "chat_bubble_outline"; size: 24; color: Theme.textAlpha }
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: Texts.app.chatThreadList.noConversationsTitle
                    font.family: Theme.titleSmall.font.family
                    font.pixelSize: Theme.titleSmall.font.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.app.chatThreadList.messagesWillAppear
                    font: Theme.bodySmall.font
                    color: Theme.textAlpha
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
