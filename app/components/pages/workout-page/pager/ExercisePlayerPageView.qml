import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// The exercise pager with the workout's app bar and, above the pages, the thumbnail strip where it is
// allowed. Its page controller is the workout player's while it is shown: the player moves it to the current
// exercise, while paging here only changes the page shown.
Page {
    id: root
    required property WorkoutPageViewModel model
    property bool showMenuButton: false
    /// The page selected at first; -1 for none.
    property int initialIndex: -1
    property bool showThumbnails: false
    /// The route that shows this view closes.
    signal back()

    /// The page shown, as far as this view knows; never the workout's current exercise.
    property int selectedExercise: 0
    readonly property alias pageView: playable
    readonly property alias controller: controller
    readonly property bool showsThumbnailStrip: root.model.pages.count >= 0
                                                && root.model.pages.showsThumbnails(root.showThumbnails, root.selectedExercise)

    objectName: "exercisePlayerPageView"
    background: Rectangle { color: Theme.background00 }

    PlayerPageController {
        id: controller
        workoutPlayer: root.model.workoutPlayer
        registered: true
        onMoveRequested: (page, durationMs) => playable.moveTo(page, durationMs)
    }

    // The workout's app bar; in the pager route its menu button closes the route, back to the overview.
    header: Loader {
        objectName: "workoutAppBarSlot"
        active: root.model.appBar !== null
        sourceComponent: WorkoutPlayerAppBar {
            objectName: "workoutAppBar"
            model: root.model.appBar
            showMenuButton: root.showMenuButton
            hostGoesBack: true
            onBackRequested: root.back()
        }
    }
    // The strip follows the page shown, and a tap on a tile pages there without changing the exercise.
    Binding {
        target: root.model.thumbnails
        property: "selectedIndex"
        value: root.selectedExercise
        when: root.model.thumbnails !== null
    }
    Connections {
        target: root.model.thumbnails
        function onPageRequested(page) { playable.moveTo(page, 300) }
    }
    NoWorkoutStartedWarning {
        visible: !root.model.hasWorkout
        anchors.fill: parent
        onFindWorkout: root.model.overview.findWorkout()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        visible: root.model.hasWorkout

        // The thumbnail strip: 88 pixels above the pages while it shows.
        Loader {
            objectName: "thumbnailStripSlot"
            Layout.fillWidth: true
            Layout.preferredHeight: active ? 88 : 0
            active: root.showsThumbnailStrip && root.model.thumbnails !== null
            sourceComponent: WorkoutThumbnailStrip {
                objectName: "workoutThumbnailStrip"
                stripModel: root.model.thumbnails
            }
        }
        PlayableExercisePageView {
            id: playable
            Layout.fillWidth: true
            Layout.fillHeight: true
            pages: root.model.pages
            onPageShown: page => {
                root.model.pages.notePageChanged(page)
                root.selectedExercise = page
            }
        }
    }

    Component.onCompleted: Qt.callLater(() => {
        const window = root.Window.window
        const wide = window ? window.width > window.height : false
        const start = root.model.pages.initialPage(root.initialIndex, wide)
        root.selectedExercise = start
        playable.moveTo(start, 0)
    })
}
