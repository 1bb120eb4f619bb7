import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.HomePage

// The home tab: the running workout, the coming training days and the programs, in one column below 992
// pixels and two from there; a skeleton covers it while the schedules load and its cards are made.
Rectangle {
    id: root
    required property HomeDynamicPageState model
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property bool twoColumns: root.model.usesTwoColumns(root.windowWidth)
    // The cards are made in one go once the window has drawn a frame since the page came into it, so that the
    // home page, the first a signed-in user sees, is on the screen without waiting for them; the skeleton covers
    // the body until then. Without a frame coming (a window not shown), they are made a moment later all the same.
    readonly property bool cardsMade: firstFrame.passed || fallback.triggered
    NextFrameWait {
        id: firstFrame
        window: root.Window.window
    }
    Timer {
        id: fallback
        property bool triggered: false
        interval: 100
        running: !root.cardsMade
        onTriggered: fallback.triggered = true
    }

    objectName: "homePage"
    color: Theme.background00

    Component.onCompleted: root.model.start()
    // Hidden while another tab or a page over the tabs covers it.
    Binding { target: root.model; property: "shown"; value: root.visible }

    ResponsiveAppBar {
        id: appBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        isHome: true
        title: Texts.app.navigation.home
        windowWidth: root.windowWidth
        // Made only while the small bar shows them: from 992 pixels the large tab bar carries its own ways to
        // the messages and the dashboard, and these would be built, with their icon and conversations, unseen.
        actions: [
            Loader {
                active: !appBar.large
                visible: item !== null && item.offered
                sourceComponent: AllMessagesButton {
                    objectName: "allMessagesButton"
                    // Without the coaching platform only a user who has conversations gets the button.
                    readonly property bool offered: root.model.isCoachingPlatform || homeThreads.count > 0
                    onClicked: AppBarState.openAllMessages()
                    ThreadPreviewListModel { id: homeThreads }
                }
            },
            Loader {
                active: !appBar.large && root.model.isCoach
                visible: active
                sourceComponent: KitFilledButton {
                    objectName: "dashboardButton"
                    tonal: true
                    text: Texts.app.navigation.dashboard
                    onClicked: root.model.openDashboard()
                }
            }
        ]
    }

    Flickable {
        id: body
        objectName: "homeBody"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom }
        contentHeight: container.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ResponsiveContainer {
            id: container
            width: body.width
            Item {
                implicitHeight: layout.implicitHeight
                // By address: the cards' types are read with the cards, after the page's first frame.
                Loader {
                    id: layout
                    x: Theme.spacing.s
                    width: parent.width - 2 * Theme.spacing.s
                    active: root.cardsMade
                    Component.onCompleted: setSource("parts/HomeCards.qml",
                                                     { model: root.model, twoColumns: Qt.binding(() => root.twoColumns) })
                }
            }
        }
    }

    Rectangle {
        objectName: "homeSkeleton"
        visible: root.model.showsSkeleton || !root.cardsMade
        anchors.fill: body
        color: Theme.background00
        Column {
            id: placeholders
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.spacing.l }
            spacing: Theme.spacing.l
            // The placeholders pulse together, so one animation of their column does it for all. Only while
            // shown: a running animation makes the window draw frame after frame, and the home page stays
            // loaded, hidden, under every page opened from it.
            SequentialAnimation on opacity {
                objectName: "skeletonPulse"
                running: placeholders.visible
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.5; duration: 700 }
                NumberAnimation { from: 0.5; to: 1; duration: 700 }
            }
            Repeater {
                model: [132, 48, 180, 120]
                delegate: Rectangle {
                    required property var modelData
                    width: parent.width
                    height: modelData
                    radius: Theme.cornerRadius
                    color: Theme.background05
                }
            }
        }
    }
}
