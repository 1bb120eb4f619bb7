import QtQuick
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CommunityPage
import Movara.CoachDashboard

// The workspace's community page: the organisation's community feed under the workspace's title bar.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CommunityPageViewModel model

    objectName: "coachingCommunityPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.coaching.community.title
        routedPage: root.routedPage
    }
    CommunityPage {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        showsAppBar: false
        model: root.model
    }
}
