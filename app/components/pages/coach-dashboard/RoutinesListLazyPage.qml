import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.CoachDashboard

// The coach's routine library, titled "Routines", with "New Routine" beside the search field; embedded in
// a schedule editor it has no title bar.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property RoutinesListLazyPageViewModel model

    objectName: "routinesListLazyPage"
    color: Theme.background00
    // The cells follow the window's width, not the list's.
    readonly property real screenWidth: root.Window.width
    onScreenWidthChanged: root.model.setScreenWidth(root.screenWidth)
    Component.onCompleted: root.model.setScreenWidth(root.screenWidth)

    CoachingNavigationAppBar {
        id: bar
        visible: root.model.showAppBar
        height: visible ? implicitHeight : 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: root.model.title
        routedPage: root.routedPage
    }

    DataConnectLazyListView {
        objectName: "routinesList"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.margins: Theme.spacing.s
        model: root.model.list
        customCell: Component { LibraryCustomCell {} }
        actions: Component {
            ResponsiveFilledButton {
                objectName: "newRoutineButton"
                icon: "add"
                label: root.model.texts.create
                availableWidth: root.width
                onPressed: root.model.createRoutine()
            }
        }
        emptyAction: Component {
            KitFilledButton {
                objectName: "createFirstRoutineButton"
                iconName: "add"
                text: root.model.texts.createFirst
                onClicked: root.model.createRoutine()
            }
        }
    }
}
