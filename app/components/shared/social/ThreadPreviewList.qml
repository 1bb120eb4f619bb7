import QtQuick
import Movara.Shared
import Movara.Texts

// The signed-in user's conversations, most recently updated first, under "All Messages" in a card; with
// `showEmptyState` a placeholder card when there are none, else nothing at all. `hidden` shows nothing.
// Given how far down its page shows it, it makes the rows of the leading threads that reach that far and
// the next ones as the page scrolls on, as a list view does.
Item {
    id: root
    property bool hidden: false
    property real margin: 8
    property bool showEmptyState: false
    // The lowest point of the list that its page shows, in the list's own coordinates; unset, every thread
    // has its row.
    property real shownTo: Infinity
    // How far beyond the shown part rows are made ahead of the scroll, as a list view's cache.
    readonly property real rowsAhead: 320
    // No preview is lower than its picture with the margins around it.
    readonly property real leastRowHeight: 40 + 16

    objectName: "threadPreviewList"
    visible: threads.showsThreads || threads.showsEmptyState
    implicitHeight: root.visible ? column.implicitHeight + 2 * root.margin : 0

    ThreadPreviewListModel {
        id: threads
        hidden: root.hidden
        showEmptyState: root.showEmptyState
        reach: root.shownTo + root.rowsAhead - column.y - threadCard.y
        leastRowHeight: root.leastRowHeight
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
            id: threadCard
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
