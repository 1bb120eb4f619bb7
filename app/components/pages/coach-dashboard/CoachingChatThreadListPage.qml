import QtQuick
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
            KitFilledButton {
                objectName: "messageClientsButton"
                iconName: "message"
                text: Texts.coaching.messages.messageClients
                onClicked: root.model.messageClients()
            }
        }
    }

    ChatThreadsListView {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        model: root.model.threadList
    }
}
