import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.ChatPage

// One chat thread over its page's thread state: a header with the partner, the feed (with the workout
// beside it when the page shows one), the composer at the foot (or the archived partner's banner), and on
// wide windows a side panel with the reply thread of the open message.
Rectangle {
    id: root
    required property ChatPageModel page
    property string rootMessageId: root.page.rootMessageId
    property bool showAppBar: root.page.showAppBar
    property bool isNested: root.page.isNested
    property bool showMessageForm: root.page.showMessageForm
    property string selectedPresetId: root.page.selectedPresetId
    // Fixed the first time it is read: the panel beside the feed belongs to pages opened on a workout.
    readonly property bool showWorkoutPreview: root.page.workoutThreadId.length > 0
    // The window's width decides; views in tests pass their own.
    property real windowWidth: root.Window.width
    readonly property ChatThreadPageModel model: vm

    objectName: root.isNested ? "nestedChatThreadPage" : "chatThreadPage"
    color: Theme.background00

    ChatThreadPageModel {
        id: vm
        page: root.page
        rootMessageId: root.rootMessageId
        isNested: root.isNested
        windowWidth: root.windowWidth
    }

    FocusReleaseArea {}

    // Only where the page shows its bar: a chat beside a client's profile has none, and its partner's avatar,
    // title and buttons would be made for nothing.
    Loader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: active && item ? item.implicitHeight : 0
        active: root.showAppBar
        sourceComponent: ToolBar {
            objectName: "chatHeader"
            Material.background: Theme.appBarBackground
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    objectName: "chatClose"
                    visible: root.page.closable
                    contentItem: MaterialIcon { name: "arrow_back"; size: 24; color: Theme.text }
                    onClicked: root.page.close()
                }
                Item {
                    objectName: "chatTitle"
                    Layout.fillWidth: true
                    Layout.leftMargin: root.page.closable ? 0 : Theme.spacing.l
                    implicitHeight: title.implicitHeight
                    RowLayout {
                        id: title
                        spacing: 8
                        ChatAvatar { url: vm.partnerImageUrl; size: 32; round: true }
                        Text {
                            objectName: "chatPartnerName"
                            text: vm.partnerName
                            font: Theme.titleMedium.font
                            color: Theme.text
                            elide: Text.ElideRight
                        }
                    }
                    MouseArea {
                        objectName: "chatTitleArea"
                        anchors.fill: title
                        enabled: vm.titleTappable
                        cursorShape: Qt.PointingHandCursor
                        onClicked: vm.openPartner()
                    }
                }
                ToolButton {
                    objectName: "chatChevron"
                    visible: vm.showsChevron
                    contentItem: MaterialIcon { name: "expand_less"; size: 24; color: Theme.text }
                    onClicked: vm.clearExerciseSelection()
                }
            }
        }
    }

    RowLayout {
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        spacing: 0

        ColumnLayout {
            objectName: "chatMainColumn"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0
                MessagingThreadFeed {
                    objectName: "chatFeed"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    state: vm.state
                    rootMessageId: root.rootMessageId
                    selectedPresetId: root.selectedPresetId
                }
                Rectangle {
                    objectName: "workoutPanel"
                    visible: root.showWorkoutPreview
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    color: Theme.background00
                    Rectangle { width: 1; height: parent.height; color: Theme.foreground }
                    // Made again for another workout, so that one workout's log never shows another's.
                    Loader {
                        id: workoutLog
                        anchors.fill: parent
                        anchors.leftMargin: 1
                        property string shownId: ""
                        active: root.showWorkoutPreview && vm.workoutId.length > 0
                        onActiveChanged: if (active) reload()
                        Connections {
                            target: vm
                            function onWorkoutIdChanged() { if (workoutLog.active) workoutLog.reload() }
                        }
                        function reload() {
                            if (shownId === vm.workoutId && item)
                                return
                            shownId = vm.workoutId
                            setSource("qrc:/qt/qml/Movara/WorkoutLogPage/WorkoutLogPage.qml",
                                      { model: root.page.makeWorkoutLog(vm.workoutId, workoutLog) })
                        }
                    }
                }
            }
            MessageForm {
                objectName: "chatForm"
                visible: root.showMessageForm && !vm.showsArchivedBanner
                Layout.fillWidth: true
                compact: true
                model: MessageFormViewModel {
                    state: vm.state
                    replyToMessageId: vm.openMessageId
                }
            }
            // Seldom shown: made only for a partner who is archived.
            Loader {
                active: root.showMessageForm && vm.showsArchivedBanner
                visible: active
                Layout.fillWidth: true
                sourceComponent: ArchivedPartnerBanner {}
            }
        }

        Rectangle {
            objectName: "chatSidePanel"
            visible: vm.showsSidePanel
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 2
            color: Theme.background00
            Rectangle { width: 1; height: parent.height; color: Theme.foreground }
            // The page nests itself by address: a type cannot name itself inside its own file.
            Loader {
                id: sidePanel
                anchors.fill: parent
                anchors.leftMargin: 1
                active: parent.visible
                Component.onCompleted: setSource("qrc:/qt/qml/Movara/ChatPage/ChatThreadPage.qml", {
                    page: root.page, rootMessageId: vm.openMessageId, showAppBar: false, isNested: true,
                    showMessageForm: true, selectedPresetId: root.selectedPresetId, windowWidth: root.windowWidth })
                Binding { target: sidePanel.item; property: "rootMessageId"; value: vm.openMessageId; when: sidePanel.item !== null }
                Binding { target: sidePanel.item; property: "windowWidth"; value: root.windowWidth; when: sidePanel.item !== null }
            }
        }
    }
}
