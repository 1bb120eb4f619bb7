import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard
import Movara.AssessmentForms

// "Automation & Funnels": the organisation's assessment form templates and the submitted results, as two tabs.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property CoachingAutomationPageViewModel model

    objectName: "coachingAutomationPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.texts.title
        routedPage: root.routedPage
        actions: Component {
            ToolButton {
                id: createButton
                objectName: "createAssessmentButton"
                ToolTip.text: root.model.texts.create
                ToolTip.visible: hovered
                contentItem: MaterialIcon { name: "add"; color: Theme.appBarForeground }
                background: FirstTouchRipple { control: createButton; centred: true }
                onClicked: root.model.createAssessment()
            }
        }
        tabRow: Component {
            CoachingTabBar {
                objectName: "automationTabBar"
                currentIndex: pages.currentIndex
                onCurrentIndexChanged: pages.currentIndex = currentIndex
                TabButton {
                    id: assessmentsTab
                    objectName: "automationTab0"
                    text: root.model.texts.assessmentsTab
                    background: FirstTouchRipple { control: assessmentsTab }
                }
                TabButton {
                    id: resultsTab
                    objectName: "automationTab1"
                    text: root.model.texts.resultsTab
                    background: FirstTouchRipple { control: resultsTab }
                }
            }
        }
    }

    FirstFrameGate { id: firstFrame }

    StackLayout {
        id: pages
        objectName: "automationPages"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        // Each tab is made when it is first shown and kept from then on, so that switching back finds it as
        // it was left. The page stands on this tab as it is made: the tab waits for the first frame, so that
        // a page switched to its results before it is drawn never makes it.
        Loader {
            active: StackLayout.isCurrentItem && firstFrame.open
            onLoaded: active = true
            sourceComponent: AssessmentFormsList { viewModel: root.model }
        }

        Loader {
            active: StackLayout.isCurrentItem
            onLoaded: active = true
            sourceComponent: DataConnectLazyListView {
                objectName: "assessmentResultsList"
                model: root.model.results
                customCell: Component { SubmittedByText { model: root.model } }
            }
        }
    }
}
