import QtQuick
import Movara.Router
import Movara.Shared
import Movara.TabbarPage
import Movara.AiAssistantPage

// The frame of the client app: the kept pages of the four tabs, the pages opened inside the shell above
// them, the bottom bar on narrow windows, all under the app-wide shortcuts. A coaching-platform user without
// organisation sees the start page instead, from which the organisation is created.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property TabbarAutoPageViewModel model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property bool bottomBar: root.model.showsBottomBar(root.windowWidth)

    objectName: "tabbarAutoPage"
    color: Theme.background00

    Component.onCompleted: root.model.navigator = root.routedPage.childRouter

    Loader {
        objectName: "shellStartPage"
        anchors.fill: parent
        active: root.model.showsOrganizationCreation && root.model.startPage !== null
        visible: active
        // By address: only a user without organisation meets it, and its types are read when it is first shown.
        Component.onCompleted: setSource("qrc:/qt/qml/Movara/HomePage/MovaraStartPage.qml", { model: root.model.startPage })
    }

    GlobalKeyboardShortcutsWrapper {
        id: shell
        visible: !root.model.showsOrganizationCreation
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }

        Repeater {
            model: root.model.tabCount
            delegate: TabSlot {
                width: shell.width
                height: shell.height
                page: root.model.tabPages[index] ?? null
                shown: root.model.activeIndex === index && root.model.overlayPages.length === 0
                revealed: !root.routedPage.covered
            }
        }

        Repeater {
            objectName: "shellOverlay"
            model: root.model.overlayPages
            delegate: Loader {
                required property int index
                required property RoutedPage modelData
                width: shell.width
                height: shell.height
                visible: index === root.model.overlayPages.length - 1
                Component.onCompleted: setSource(modelData.url, modelData.properties)
            }
        }

        // The general assistant of the app shell, 70 pixels above the bottom (no safe area on the desktop).
        FloatingAIAssistantButton {
            anchors.fill: parent
            instanceId: "default"
            isGlobal: true
            bottomOffset: 70
            windowWidth: root.windowWidth
        }
    }

    // Made only while a narrow window shows it: on a wide one the app bar's tabs lead, and the bar's icons
    // and labels would be laid out, in fonts the first page draws nothing in, for nobody to see.
    Loader {
        id: bar
        objectName: "bottomNavigationBar"
        active: root.bottomBar && !root.model.showsOrganizationCreation
        visible: active
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: visible ? implicitHeight : 0
        sourceComponent: BottomNavigationBar {
            tabs: root.model.tabs
            activeIndex: root.model.activeIndex
            onSelected: (index) => root.model.selectTab(index)
        }
    }
}
