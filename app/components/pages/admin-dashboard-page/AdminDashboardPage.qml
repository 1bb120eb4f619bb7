import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Movara.Shared
import Movara.SupportPage
import Movara.AdminDashboardPage

// The administrator console: find any user, and look through the platform's messages, tickets, events,
// workouts, recordings and assistant conversations.
Rectangle {
    id: root
    required property AdminDashboardPageViewModel model
    objectName: "adminDashboardPage"
    color: Theme.background00
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        Row {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "adminBack"
                visible: root.StackView.index > 0
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.StackView.view.router.back()
            }
            Text {
                objectName: "adminTitle"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: Theme.spacing.m
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "adminScroller"
        visible: root.model.isAdmin
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight + 2 * Theme.spacing.l
        clip: true

        ResponsiveContainer {
            id: container
            y: Theme.spacing.l
            width: scroller.width
            Column {
                id: column
                x: Theme.spacing.l
                width: parent.width - 2 * Theme.spacing.l
                spacing: Theme.spacing.l

                UserSearchCard {
                    width: column.width
                    text: root.model.searchText
                    onEdited: (text) => root.model.setSearchText(text)
                    onSearch: root.model.search()
                }
                AdminTabRow {
                    width: column.width
                    tabs: root.model.tabs
                    selected: root.model.selectedTab
                    onChosen: (index) => root.model.selectTab(index)
                }
                Loader {
                    id: content
                    objectName: "adminTabContent"
                    width: column.width
                    sourceComponent: [messages, tickets, events, workouts, recordings, conversations][root.model.selectedTab]
                }
            }
        }
    }

    Component {
        id: messages
        ThreadPreviewList {
            objectName: "adminMessages"
            margin: 0
            hidden: false
            showEmptyState: false
        }
    }
    Component {
        id: tickets
        SupportTicketList { model: root.model.currentList }
    }
    Component {
        id: events
        LeadsEventsList { model: root.model.currentList; maxRowsHeight: scroller.height }
    }
    Component {
        id: workouts
        AdminPagedListCard {
            list: root.model.currentList
            rowDelegate: AdminWorkoutItem { list: root.model.currentList }
        }
    }
    Component {
        id: recordings
        AdminPagedListCard {
            list: root.model.currentList
            rowDelegate: AdminExerciseEntryItem { list: root.model.currentList }
        }
    }
    Component {
        id: conversations
        AdminPagedListCard {
            list: root.model.currentList
            rowDelegate: AdminAiConversationItem { list: root.model.currentList }
        }
    }
}
