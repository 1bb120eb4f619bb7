import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ChatPage
import Movara.ChatThreadListPage

// The conversations, newest first. From 1200 pixels the list keeps a column of 350 on the left and the
// selected conversation fills the rest; narrower, the list fills the width.
Item {
    id: root
    required property ChatThreadListViewModel model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property bool wide: root.model.isWide(root.windowWidth)

    objectName: "chatThreadsListView"

    ThreadPreviewListModel {
        id: threads
        selectedThreadId: root.model.selectedThreadId
    }

    Rectangle {
        id: listColumn
        objectName: "threadListColumn"
        width: root.wide ? 350 : root.width
        height: root.height
        color: Theme.background00

        ListView {
            id: list
            objectName: "threadList"
            anchors.fill: parent
            visible: threads.count > 0
            clip: true
            model: threads
            delegate: Rectangle {
                id: row
                required property int index
                required property string threadId
                required property string partnerUid
                required property bool hasPartner
                required property bool isSelected
                objectName: "threadRow_" + row.threadId
                width: list.width
                // A thread with nobody but the signed-in user takes no room.
                height: row.hasPartner ? preview.implicitHeight + 2 : 0
                visible: row.hasPartner
                color: row.isSelected ? Theme.primaryAccentLight : "transparent"
                MessageThreadPreview {
                    id: preview
                    width: parent.width
                    threadId: row.threadId
                    partnerUid: row.partnerUid
                    handlesTap: true
                    onTapped: root.model.tapThread(row.threadId, root.windowWidth)
                    ToolButton {
                        objectName: "fullscreenButton"
                        visible: root.wide
                        width: visible ? 32 : 0
                        height: 32
                        padding: 0
                        contentItem: MaterialIcon { name: "fullscreen"; size: 20; color: Theme.text }
                        onClicked: root.model.openFullScreen(row.threadId)
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 2
                    color: Theme.foreground
                }
            }
        }

        EmptyStateWidget {
            objectName: "noConversations"
            visible: threads.count === 0
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing.l
            iconName: "chat_bubble_outline"
            iconSize: 64
            message: Texts.app.chatThreadList.noConversationsTitle
            action: root.model.showsStartConversation ? startButton : null
            Component {
                id: startButton
                KitFilledButton {
                    objectName: "startFirstConversation"
                    iconName: "message"
                    text: Texts.app.chatThreadList.startFirstConversation
                    onClicked: root.model.startConversation()
                }
            }
        }
    }

    Rectangle {
        objectName: "threadListDivider"
        visible: root.wide
        x: listColumn.width
        width: 2
        height: root.height
        color: Theme.foreground
    }

    Item {
        objectName: "threadArea"
        visible: root.wide
        x: listColumn.width + 2
        width: root.width - x
        height: root.height
        Text {
            objectName: "selectConversation"
            visible: root.model.selectedChat === null
            anchors.centerIn: parent
            text: root.model.selectConversationText
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
        Loader {
            anchors.fill: parent
            active: root.model.selectedChat !== null
            sourceComponent: Component {
                MainChatThreadPage {
                    model: root.model.selectedChat
                    windowWidth: root.windowWidth
                }
            }
        }
    }
}
