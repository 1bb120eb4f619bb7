import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard

// The workspace's "Exercises": presets, templates and prescriptions as three tabs; the view model made the
// template and prescription tab of the back end in use.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachPresetsListPageViewModel model
    /// The tab shown: 0 presets, 1 templates, 2 prescriptions.
    property alias currentTab: pages.currentIndex

    objectName: "coachPresetsListPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
        routedPage: root.routedPage
        tabRow: Component {
            CoachingTabBar {
                objectName: "exerciseLibraryTabBar"
                currentIndex: pages.currentIndex
                onCurrentIndexChanged: pages.currentIndex = currentIndex
                Repeater {
                    model: root.model.tabTitles
                    delegate: TabButton {
                        id: tab
                        required property string modelData
                        required property int index
                        objectName: "exerciseLibraryTab" + index
                        text: modelData
                        background: FirstTouchRipple { control: tab }
                    }
                }
            }
        }
    }

    StackLayout {
        id: pages
        objectName: "exerciseLibraryPages"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.margins: Theme.spacing.s

        PresetsTabLazy { tab: root.model.presets }
        Loader {
            sourceComponent: root.model.templatesLazy !== null ? templatesLazy : templatesCached
            Component { id: templatesLazy; ExercisesTemplateTabLazy { tab: root.model.templatesLazy } }
            Component { id: templatesCached; ExercisesTemplateTabRefactored { tab: root.model.templatesCached } }
        }
        Loader {
            sourceComponent: root.model.prescriptionsLazy !== null ? prescriptionsLazy : prescriptionsCached
            Component { id: prescriptionsLazy; PrescriptionsTabLazy { tab: root.model.prescriptionsLazy } }
            Component { id: prescriptionsCached; PrescriptionsTabRefactored { tab: root.model.prescriptionsCached } }
        }
    }
}
