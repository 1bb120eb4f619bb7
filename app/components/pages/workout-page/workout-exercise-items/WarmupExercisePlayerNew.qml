import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutPage

// The page of a warm-up block: the media of the exercise on show, the block's title with the all-sets
// switch, and the list of its exercises.
ColumnLayout {
    id: root
    required property WarmupExercisePlayerViewModel model

    spacing: 0

    Item {
        objectName: "warmupMedia"
        Layout.fillWidth: true
        Layout.preferredHeight: root.model.showAllSets ? 0 : width * 9 / 16
        clip: true
        Behavior on Layout.preferredHeight { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        ExerciseVideoItem {
            anchors.fill: parent
            video: root.model.video
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 12
        ExerciseTitle { Layout.fillWidth: true; exercise: root.model.block; large: true }
        RoundButton {
            objectName: "allSetsToggle"
            Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
            contentItem: MaterialIcon { name: root.model.showAllSets ? "fullscreen" : "fullscreen_exit"; size: 20; color: Theme.text }
            onClicked: root.model.toggleShowAllSets()
        }
    }
    WarmupExercisePlayerExercisesView {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        model: root.model
    }
    Loader {
        Layout.fillWidth: true
        Layout.topMargin: 8
        active: root.model.actions !== null
        visible: item !== null && item.implicitHeight > 0
        sourceComponent: ExercisePlayerActions { model: root.model.actions }
    }
    Item { implicitHeight: 8 }
}
