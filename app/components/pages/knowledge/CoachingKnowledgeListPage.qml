import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard
import Movara.Knowledge

// The workspace's "Knowledge": the lecture table and the courses as two tabs.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property CoachingLecturesListLazyPageViewModel model
    /// The organisation's courses; the Courses tab stays empty without them.
    property CoachingCoursesListViewModel courses: null

    objectName: "coachingKnowledgeListPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.texts.title
        routedPage: root.routedPage
        tabRow: Component {
            CoachingTabRow {
                objectName: "knowledgeTabBar"
                tabs: [root.model.texts.lecturesTab, root.model.texts.coursesTab]
                font: bar.font
                currentIndex: pages.currentIndex
                onCurrentIndexChanged: pages.currentIndex = currentIndex
            }
        }
    }

    StackLayout {
        id: pages
        objectName: "knowledgePages"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        CoachingLecturesListLazyPage { model: root.model }
        // The courses are made (and read) when their tab is first chosen: the page opens on the lectures.
        Loader {
            id: coursesLoader
            active: root.courses !== null && (pages.currentIndex === 1 || coursesLoader.item !== null)
            sourceComponent: CoachingCoursesListPage {
                model: root.courses
                Component.onCompleted: root.courses.reload()
            }
        }
    }
}
