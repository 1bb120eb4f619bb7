import QtQuick
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The program library: the workspace's "Programs", or the picker of a client's new program.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property SchedulesTabLazyViewModel tab

    objectName: "coachSchedulesListPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        // Named as the workspace's navigation item that opens it.
        title: Texts.app.navigation.programs
        isMainNavigation: !root.tab.isSelectionDialog
        routedPage: root.routedPage
    }
    SchedulesTabLazy {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; margins: Theme.spacing.s }
        tab: root.tab
    }
}
