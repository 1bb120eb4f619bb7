import QtQuick
import Movara.Shared
import Movara.Router
import Movara.CoachDashboard

// The "assessments" route's page: a title bar and nothing below it.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property string title

    objectName: "coachingAssessmentListPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.title
        routedPage: root.routedPage
    }
}
