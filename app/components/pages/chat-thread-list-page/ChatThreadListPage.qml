import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ChatThreadListPage

// The client app's "Messages": the notification banner (while notifications are off) above the list of
// conversations.
Rectangle {
    id: root
    required property ChatThreadListViewModel model
    property real windowWidth: root.Window.width

    objectName: "chatThreadListPage"
    color: Theme.background00

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.app.chatThreadList.title
        windowWidth: root.windowWidth
    }
    ColumnLayout {
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        spacing: 0
        NotificationStatusBadge { Layout.fillWidth: true }
        ChatThreadsListView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            windowWidth: root.windowWidth
        }
    }
}
