import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The workspace's messages: the thread list under the workspace's title bar, with "Message Clients", which
// opens the member picker. The thread list comes with the conversations and stands here as a notice until then.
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

    WorkspaceNotice {
        objectName: "chatThreadsListStandIn"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        comesWith: root.model.threadListComesWith
    }
}
