import QtQuick
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.Texts
import Movara.HomePage
import Movara.CoachDashboard

// The workspace's dashboard: the running workout, the client counts, the latest conversations and the
// organisation's activity feed; "Invite client" and, for administrators, the developer menu in the title bar.
Rectangle {
    id: root
    required property RoutedPage routedPage
    required property CoachHomePageViewModel model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property bool sideBySide: root.model.sideBySide(root.windowWidth)

    objectName: "coachHomePage"
    color: Theme.background00

    CoachingNavigationAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: Texts.coaching.home.title
        routedPage: root.routedPage
        windowWidth: root.windowWidth
        actions: titleActions
    }
    Component {
        id: titleActions
        Row {
            spacing: 8
            Button {
                id: devMenuChip
                objectName: "devMenuChip"
                visible: root.model.isAdmin
                flat: true
                text: Texts.coaching.home.devMenu
                onClicked: devMenu.popup()
                KitMenu {
                    id: devMenu
                    objectName: "devMenu"
                    Repeater {
                        model: root.model.devMenuEntries
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "devMenu_" + modelData.value
                            height: 48
                            text: modelData.label
                            onTriggered: root.model.chooseDevMenuEntry(modelData.value)
                        }
                    }
                }
            }
            KitFilledButton {
                objectName: "inviteClientButton"
                iconName: "person_add"
                text: Texts.coaching.home.inviteClient
                onClicked: root.model.inviteClient()
            }
            Item { width: 8; height: 1 }
        }
    }

    Flickable {
        id: body
        objectName: "coachHomeBody"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentHeight: column.implicitHeight + 16
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 8
            y: 8
            width: body.width - 16
            Loader {
                width: parent.width
                active: root.model.currentWorkout !== null
                sourceComponent: CurrentWorkout { model: root.model.currentWorkout; topMargin: 16 }
            }
            Item { width: 1; height: 16 }
            CoachStatsWidget { width: parent.width; model: root.model }
            Item { width: 1; height: 16 }
            Grid {
                id: feeds
                objectName: "coachHomeFeeds"
                width: parent.width
                columns: root.sideBySide ? 2 : 1
                columnSpacing: 16
                rowSpacing: 16
                readonly property real cellWidth: root.sideBySide ? (width - 16) / 2 : width
                // The part of the feeds that the body shows, in the feeds' own coordinates: each makes its
                // rows there, so that an organisation's hundreds of conversations are not all made at once.
                readonly property real shownFrom: body.contentY - column.y - feeds.y
                readonly property real shownTo: feeds.shownFrom + body.height
                ThreadPreviewList {
                    id: threads
                    objectName: "coachHomeThreads"
                    width: parent.cellWidth
                    margin: 0
                    shownTo: feeds.shownTo - threads.y
                }
                ClientActivitiesWidget {
                    id: activities
                    objectName: "coachHomeActivities"
                    width: parent.cellWidth
                    model: root.model.activities
                    shownFrom: feeds.shownFrom - activities.y
                    shownTo: feeds.shownTo - activities.y
                }
            }
        }
    }
}
