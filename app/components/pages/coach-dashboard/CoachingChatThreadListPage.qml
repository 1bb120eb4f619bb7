import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard
import Movara.ChatThreadListPage

// The workspace's messages: the conversations under the workspace's title bar, with "Message Clients", which
// picks a client and opens the conversation with them.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachingChatThreadListPageViewModel model

    objectName: "coachingChatThreadListPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.coaching.messages.title
        routedPage: root.routedPage
        actions: Component {
            Button {
                objectName: "messageClientsButton"
                highlighted: true
                Material.accent: Theme.primaryAccent
                onClicked: root.model.messageClients()
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "message"
                        size: Theme.sizes.iconSmall
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.coaching.messages.messageClients
                        font: Theme.labelLarge.font
                        color: Theme.colorForBackground(Theme.primaryAccent)
                    }
                }
            }
        }
    }

    ChatThreadsListView {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        model: root.model.threadList
    }
}
