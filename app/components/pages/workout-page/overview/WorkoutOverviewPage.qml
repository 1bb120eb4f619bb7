import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutFinishPage
import Movara.WorkoutPage
import Movara.AiAssistantPage

// The list view of the running workout: name and running time, the editor, the count, one tile per
// exercise (long press to move, swipe to delete), and finishing or discarding the workout.
Page {
    id: root
    required property WorkoutOverviewViewModel model

    /// How far up from the bottom something floats over the list (the workout controls): the list ends with
    /// at least that much room, so that its last rows and buttons can scroll out from under it.
    property real coveredBottom: 0
    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width

    // A dropped row moves once its handlers are done: moving rebuilds the rows, the dropped one too.
    Timer {
        id: moveLater
        property int from: -1
        property int to: -1
        interval: 0
        onTriggered: root.model.moveRow(moveLater.from, moveLater.to)
    }

    background: Rectangle { color: Theme.background00 }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "overviewBack"
                contentItem: MaterialIcon { name: "arrow_back"; size: 24; color: Theme.text }
                onClicked: root.model.back()
            }
            Text {
                Layout.fillWidth: true
                text: Texts.workout.workoutOverview.title
                font: Theme.titleLarge.font
                color: Theme.text
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: "overviewSettings"
                contentItem: MaterialIcon { name: "settings"; size: 24; color: Theme.text }
                onClicked: root.model.openSettings()
            }
            AIAssistantIconButton {
                objectName: "overviewAssistant"
                visible: root.model.showAssistantButton(root.windowWidth)
                color: Theme.text
                onClicked: root.model.openAssistant()
            }
            ToolButton {
                objectName: "overviewFinish"
                enabled: root.model.canFinish
                contentItem: MaterialIcon { name: "check"; size: 26; color: Theme.text; opacity: parent.enabled ? 1 : 0.4 }
                onClicked: root.model.finish()
            }
        }
    }

    NoWorkoutStartedWarning {
        visible: !root.model.hasWorkout
        anchors.fill: parent
        onFindWorkout: root.model.findWorkout()
    }

    ListView {
        id: list
        objectName: "overviewList"
        visible: root.model.hasWorkout
        anchors.fill: parent
        clip: true
        model: root.model.tiles

        // The row at a height of the list's content; above the rows the first, below them the last.
        function rowAt(y) {
            const found = list.indexAt(list.width / 2, y)
            return found >= 0 ? found : (list.count > 0 && y < list.itemAtIndex(0).y ? 0 : list.count - 1)
        }

        header: ColumnLayout {
            width: list.width
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                WorkoutNameInput { Layout.fillWidth: true; fields: root.model.fields }
                WorkoutDuration { text: root.model.durationText }
            }
            Rectangle {
                objectName: "editWorkoutButton"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                implicitHeight: 64
                radius: 12
                color: Theme.background05
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 12
                    MaterialIcon { name: "edit"; size: 24; color: Theme.text }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text { text: Texts.workout.workoutOverview.editWorkout; font: Theme.titleMedium.font; color: Theme.text }
                        Text { text: Texts.workout.workoutOverview.editWorkoutDescription; font: Theme.bodySmall.font; color: Theme.textAlpha }
                    }
                    MaterialIcon { name: "chevron_right"; size: 24; color: Theme.text }
                }
                MouseArea { anchors.fill: parent; onClicked: root.model.openEditor() }
            }
            RowLayout {
                objectName: "workoutExerciseCount"
                Layout.fillWidth: true
                Layout.leftMargin: 12
                Layout.rightMargin: 8
                Text {
                    objectName: "exerciseCount"
                    Layout.fillWidth: true
                    text: root.model.exerciseCountText
                    font: Theme.titleMedium.font
                    color: Theme.text
                }
                ToolButton {
                    objectName: "addExercise"
                    contentItem: MaterialIcon { name: "add"; size: 20; color: Theme.text }
                    onClicked: root.model.openEditor()
                }
            }
            ColumnLayout {
                objectName: "emptyWorkout"
                visible: root.model.isEmpty
                Layout.fillWidth: true
                Layout.topMargin: 24
                spacing: 8
                Rectangle {
                    Layout.alignment: Qt.AlignHCenter
                    width: 112; height: 112; radius: 56
                    color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.1)
                    MaterialIcon { anchors.centerIn: parent; name: "fitness_center"; size: 64; color: Theme.primaryAccent }
                }
                Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.workoutOverview.emptyWorkout.title; font: Theme.titleLarge.font; color: Theme.text }
                Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.workoutOverview.emptyWorkout.description; font: Theme.bodyMedium.font; color: Theme.textAlpha }
                KitFilledButton {
                    objectName: "addFirstExercise"
                    Layout.alignment: Qt.AlignHCenter
                    tonal: true
                    iconName: "add"
                    text: Texts.workout.workoutOverview.emptyWorkout.addFirstExercise
                    onClicked: root.model.openEditor()
                }
                ColumnLayout {
                    objectName: "emptyAssistant"
                    visible: root.model.assistantAllowed
                    Layout.fillWidth: true
                    spacing: 8
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: Texts.app.general.or_.toUpperCase()
                        font: Theme.labelSmall.font
                        color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.3)
                    }
                    Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.workoutOverview.emptyWorkout.aiPromptTitle; font: Theme.bodyMedium.font; color: Theme.text }
                    KitFilledButton {
                        Layout.alignment: Qt.AlignHCenter
                        tonal: true
                        iconName: "auto_awesome"
                        text: Texts.workout.workoutOverview.emptyWorkout.aiPromptButton
                        onClicked: root.model.openAssistant()
                    }
                }
            }
        }

        delegate: SwipeDelegate {
            id: row
            required property var modelData
            required property int index
            objectName: "overviewRow_" + row.index
            width: list.width
            padding: 0
            // The held row is drawn over the others while it follows the pointer.
            z: reorder.held ? 2 : 0
            swipe.enabled: !reorder.held
            background: Rectangle { color: Theme.background00 }
            contentItem: ExercisePlayerPreview {
                tile: row.modelData
                transform: Translate { y: reorderDrag.active ? row.heldOffset : 0 }
                reorder: RowReorder {
                    id: reorder
                    onHeldChanged: list.interactive = !reorder.held
                    // The drag takes the pointer over from the tile; only a release without a drag lets go here.
                    onReleased: if (reorder.held) letGoLater.restart()
                }
            }
            // Follows the pointer only once the row is held: until then a drag scrolls the list or swipes the row.
            DragHandler {
                id: reorderDrag
                target: null
                xAxis.enabled: false
                yAxis.enabled: reorder.held
                onActiveChanged: if (!reorderDrag.active) row.drop()
                onTranslationChanged: if (reorderDrag.active) row.heldOffset = reorderDrag.translation.y
            }
            // How far the held row has moved; kept, since the handler may forget it when the drag ends.
            property real heldOffset: 0
            Timer {
                id: letGoLater
                interval: 0
                onTriggered: if (!reorderDrag.active) reorder.held = false
            }
            function drop() {
                reorder.held = false
                moveLater.from = row.index
                moveLater.to = list.rowAt(row.y + row.height / 2 + row.heldOffset)
                moveLater.restart()
            }

            swipe.right: Rectangle {
                width: row.width / 2
                height: row.height
                anchors.right: parent.right
                color: Theme.error
                MaterialIcon { anchors.centerIn: parent; name: "delete"; size: 24; color: "white" }
                MouseArea {
                    objectName: "deleteRow"
                    anchors.fill: parent
                    onClicked: { row.swipe.close(); root.model.remove(row.index) }
                }
            }
            Connections {
                target: row.modelData
                function onScrollIntoView() { list.positionViewAtIndex(row.index, ListView.Beginning) }
            }
        }

        footer: ColumnLayout {
            width: list.width
            spacing: 8
            ColumnLayout {
                visible: !root.model.isEmpty
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 8
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.workout.workoutOverview.longPressToReorder
                    font: Theme.bodySmall.font
                    color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.5)
                }
                KitFilledButton {
                    objectName: "finishAndSave"
                    Layout.fillWidth: true
                    tonal: true
                    iconName: "check"
                    enabled: root.model.canFinish
                    text: Texts.workout.workoutOverview.finishAndSaveWorkout
                    onClicked: root.model.finish()
                }
                Button {
                    objectName: "stopAndDiscard"
                    Layout.fillWidth: true
                    flat: true
                    contentItem: Row {
                        spacing: 8
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "close"; size: 20; color: Theme.text }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.workout.workoutOverview.stopAndDiscardWorkout
                            font: Theme.labelLarge.font
                            color: Theme.text
                        }
                    }
                    onClicked: root.model.discard()
                }
            }
            // Room under the last row, so that the floating controls never cover it.
            Item {
                objectName: "overviewBottomRoom"
                implicitHeight: Math.max(root.coveredBottom, (root.Window.window ? root.Window.window.height : root.height) * 0.15)
            }
        }
    }
}
