import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Router
import Movara.Shared
import Movara.WorkoutPage
import Movara.Knowledge

// One catalogue exercise: its header and tabs in a list that scrolls to a progression's card, the menu of
// links, statistics and editing, the no-access text, "Exercise not found", and the running workout's
// controls floating over the bottom when the page was opened from the workout.
Rectangle {
    id: root
    property RoutedPage routedPage: null
    required property PresetPageViewModel model

    objectName: "presetPage"
    color: Theme.background00

    Connections {
        target: root.model
        // After the list has taken the new tab's items.
        function onGoToRequested(index) { if (index >= 0) Qt.callLater(root.scrollTo, index) }
    }

    /// Scrolls the list to the item over 200 ms: the list finds the item's place, and the scroll starts from
    /// where the reader was.
    function scrollTo(index) {
        const from = list.contentY
        list.positionViewAtIndex(index, ListView.Beginning)
        const to = list.contentY
        list.contentY = from
        scroll.from = from
        scroll.to = to
        scroll.restart()
    }

    NumberAnimation {
        id: scroll
        target: list
        property: "contentY"
        duration: 200
        easing.type: Easing.InOutQuad
    }

    ToolBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "presetBack"
                contentItem: MaterialIcon { name: "arrow_back"; color: Theme.appBarForeground }
                onClicked: root.model.goBack()
            }
            Text {
                objectName: "presetTitle"
                Layout.fillWidth: true
                text: root.model.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
                elide: Text.ElideRight
            }
            ToolButton {
                id: more
                objectName: "presetMenuButton"
                visible: !root.model.notFound
                enabled: root.model.loaded
                contentItem: MaterialIcon { name: "more_vert"; color: Theme.appBarForeground }
                onClicked: menu.open()
                KitMenu {
                    id: menu
                    objectName: "presetMenu"
                    y: more.height
                    Repeater {
                        model: root.model.menu
                        delegate: MenuItem {
                            required property var modelData
                            objectName: "presetMenu_" + modelData.value
                            text: modelData.text
                            onTriggered: root.model.choose(modelData.value)
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        objectName: "presetNotFound"
        visible: root.model.notFound
        anchors.centerIn: parent
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: root.model.texts.notFound
            font: Theme.titleLarge.font
            color: Theme.text
        }
        Button {
            objectName: "presetGoBack"
            Layout.alignment: Qt.AlignHCenter
            flat: true
            text: root.model.texts.goBack
            onClicked: root.model.goBack()
        }
    }

    Text {
        objectName: "presetNoAccess"
        visible: root.model.accessGated
        anchors.centerIn: parent
        text: root.model.texts.noAccess
        font: Theme.bodyMedium.font
        color: Theme.text
    }

    ListView {
        id: list
        objectName: "presetContent"
        anchors { top: bar.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        readonly property real padding: Responsive.responsivePadding(root.width)
        visible: !root.model.notFound && !root.model.accessGated
        enabled: !root.model.isSkeleton
        opacity: root.model.isSkeleton ? 0.4 : 1
        clip: true
        spacing: Theme.spacing.m
        highlightMoveDuration: 200
        model: root.model.pageItems
        delegate: PresetPageItem {
            required property var modelData
            x: list.padding
            width: list.width - 2 * list.padding
            item: modelData
            page: root.model
            screenWidth: root.width
        }
    }

    Loader {
        anchors.fill: parent
        active: root.model.workoutControls !== null
        sourceComponent: Item {
            WorkoutControlsFloating {
                objectName: "presetPageWorkoutControls"
                model: root.model.workoutControls
                blurSource: list
            }
        }
    }
}
