import QtQuick
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The workspace's community page: a notice that it is not there yet.
Rectangle {
    id: root
    required property RoutedPage routedPage

    objectName: "coachingCommunityPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.coaching.community.title
        routedPage: root.routedPage
    }

    Column {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: bar.height / 2
        spacing: Theme.spacing.s
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.coaching.community.heading
            font: Theme.titleLarge.font
            color: Theme.text
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.coaching.community.workInProgress
            font: Theme.labelMedium.font
            color: Theme.mutedText
        }
    }
}
