import QtQuick
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard

// A page of the workspace that a later part of the App builds: the workspace's title bar, so that the
// navigation stays at hand, over the notice naming that part.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property string title
    required property string comesWith
    /// False for a page opened on top of a workspace page: the bar then goes back.
    property bool isMainNavigation: true

    objectName: "workspaceStandInPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
        isMainNavigation: root.isMainNavigation
        routedPage: root.routedPage
    }
    WorkspaceNotice {
        objectName: "workspaceStandInNotice"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        comesWith: root.comesWith
    }
}
