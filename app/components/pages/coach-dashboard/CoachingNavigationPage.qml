import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.HomePage
import Movara.TabbarPage
import Movara.CoachDashboard
import Movara.AiAssistantPage

// The coach's workspace: the navigation as a fixed column beside the page from 992 pixels for a coach and as
// a drawer otherwise, the kept pages of the eleven items, the pages opened inside the workspace above them,
// and the loading screen until the organisation is known. A signed-in user without organisation sees the
// start page instead.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachingNavigationPageViewModel model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width

    objectName: "coachingNavigationPage"
    color: Theme.background00

    Component.onCompleted: root.model.navigator = root.routedPage.childRouter
    Binding { target: root.model; property: "windowWidth"; value: root.windowWidth }

    Loader {
        objectName: "workspaceStartPage"
        anchors.fill: parent
        active: root.model.showsStartPage
        visible: active
        sourceComponent: MovaraStartPage { model: root.model.startPage }
    }

    // Shift+Space opens the content search anywhere in the workspace unless the coach is typing.
    GlobalKeyboardShortcutsWrapper {
        id: frame
        anchors.fill: parent
        visible: !root.model.showsStartPage

        NavigationColumn {
            id: column
            objectName: "workspaceNavigationColumn"
            visible: root.model.showsColumn
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: visible ? 250 : 0
            model: root.model
        }
        Rectangle {
            id: divider
            visible: column.visible
            anchors { left: column.right; top: parent.top; bottom: parent.bottom }
            width: visible ? 2 : 0
            color: Theme.foreground
        }

        Item {
            id: content
            objectName: "workspaceContent"
            anchors { left: divider.right; right: parent.right; top: parent.top; bottom: parent.bottom }

            WorkspaceLoadingScreen {
                anchors.fill: parent
                visible: root.model.isLoading
            }

            Repeater {
                model: root.model.isLoading ? 0 : root.model.tabCount
                delegate: TabSlot {
                    width: content.width
                    height: content.height
                    page: root.model.tabPages[index] ?? null
                    shown: root.model.activeIndex === index && root.model.overlayPages.length === 0
                }
            }

            Repeater {
                objectName: "workspaceOverlay"
                model: root.model.isLoading ? [] : root.model.overlayPages
                delegate: Loader {
                    required property int index
                    required property RoutedPage modelData
                    width: content.width
                    height: content.height
                    visible: index === root.model.overlayPages.length - 1
                    Component.onCompleted: setSource(modelData.url, modelData.properties)
                }
            }

            // The general assistant of the workspace.
            FloatingAIAssistantButton {
                anchors.fill: parent
                allowed: !root.model.isLoading
                instanceId: "default"
                isGlobal: true
                bottomOffset: 50
                windowWidth: root.windowWidth
            }
        }
    }

    KitDrawer {
        id: drawer
        objectName: "workspaceDrawer"
        edge: Qt.LeftEdge
        width: 250
        height: root.height
        interactive: !root.model.showsColumn && !root.model.showsStartPage
        padding: 0
        NavigationColumn {
            objectName: "workspaceDrawerColumn"
            anchors.fill: parent
            model: root.model
        }
    }

    Connections {
        target: CoachingAppBarRules
        function onDrawerRequested() { drawer.open() }
    }
    Connections {
        target: root.model
        function onDrawerCloseRequested() { drawer.close() }
    }
}
