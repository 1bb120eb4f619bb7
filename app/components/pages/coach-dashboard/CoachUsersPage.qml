import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.CoachDashboard

// The coach's people: the clients, leads and archived tabs, or one list when the page picks clients or the
// signed-in user is no coach.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachUsersPageViewModel model

    objectName: "coachUsersPage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
        isMainNavigation: root.model.isMainNavigation
        routedPage: root.routedPage
        actions: root.model.isSelectionMode ? confirmButton : null
        tabRow: root.model.showsTabs ? tabRowComponent : null
    }

    Component {
        id: confirmButton
        Button {
            objectName: "confirmSelectionButton"
            flat: true
            text: root.model.confirmText
            enabled: root.model.canConfirm
            onClicked: root.model.confirmSelection()
        }
    }
    Component {
        id: tabRowComponent
        TabBar {
            id: tabs
            objectName: "membersTabBar"
            currentIndex: root.model.currentTab
            onCurrentIndexChanged: root.model.showTab(currentIndex)
            Repeater {
                model: root.model.tabTitles
                delegate: TabButton {
                    id: tab
                    required property string modelData
                    required property int index
                    objectName: "membersTab" + index
                    text: modelData
                    background: FirstTouchRipple { control: tab }
                }
            }
        }
    }

    Text {
        objectName: "notAuthenticated"
        visible: !root.model.isAuthenticated
        anchors.centerIn: parent
        text: Texts.coaching.members.notAuthenticated
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    StackLayout {
        id: pages
        objectName: "membersPages"
        visible: root.model.isAuthenticated
        currentIndex: root.model.currentTab
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.margins: Theme.spacing.s

        Loader {
            active: root.model.clients !== null
            sourceComponent: ClientsTabLazy { tab: root.model.clients }
        }
        Loader {
            active: root.model.leads !== null
            sourceComponent: LeadsTabLazy { tab: root.model.leads }
        }
        Loader {
            active: root.model.archived !== null
            sourceComponent: ArchivedClientsTabLazy { tab: root.model.archived }
        }
    }
}
