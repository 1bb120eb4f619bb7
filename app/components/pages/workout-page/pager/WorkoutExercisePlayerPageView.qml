import QtQuick
import QtQuick.Controls
import Movara.Shared
import Movara.WorkoutPage

// The pager route of the narrow layout. In a window taller than wide: the pager with the app bar, the
// thumbnail strip and the floating controls; in a window wider than tall: the horizontal pager in dark
// colours with the control strip. Coming back from the wide form, the pager opens on the current exercise.
Page {
    id: root
    required property WorkoutPageViewModel model
    /// The page to open.
    property int playerIndex: 0
    signal back()

    /// The page the tall form opens on.
    property int initialPlayerIndex: root.playerIndex
    readonly property bool widerThanTall: root.model.isWiderThanTall(root.width, root.height)

    objectName: "workoutExercisePlayerPageView"
    background: Rectangle { color: Theme.background00 }
    focus: true

    onWiderThanTallChanged: if (!root.widerThanTall && root.model.workoutPlayer) root.initialPlayerIndex = root.model.workoutPlayer.currentPage
    Component.onCompleted: root.model.notePagerOpened(root.playerIndex)
    Component.onDestruction: root.model.pagerClosed()
    // The wide form has no app bar: the key leads back on the desktop.
    Keys.onEscapePressed: root.back()

    NoWorkoutStartedWarning {
        visible: !root.model.hasWorkout
        anchors.fill: parent
        onFindWorkout: root.model.overview.findWorkout()
    }

    Loader {
        objectName: "pagerForm"
        anchors.fill: parent
        active: root.model.hasWorkout
        sourceComponent: root.widerThanTall ? wideForm : tallForm
    }

    Component {
        id: tallForm
        Item {
            objectName: "tallForm"
            ExercisePlayerPageView {
                id: pagerView
                anchors.fill: parent
                model: root.model
                showMenuButton: true
                initialIndex: root.initialPlayerIndex
                showThumbnails: true
                onBack: root.back()
            }
            Loader {
                anchors.fill: parent
                active: root.model.pagerControls !== null
                sourceComponent: Item {
                    WorkoutControlsFloating {
                        objectName: "workoutControls"
                        model: root.model.pagerControls
                        pageController: pagerView.pageView
                        showTopPanel: true
                        blurBackground: root.model.workoutPlayer !== null && root.model.workoutPlayer.currentPage >= -1
                                        && !root.model.currentIsTavikOrVideoPage()
                        blurSource: pagerView
                    }
                }
            }
        }
    }
    Component {
        id: wideForm
        ThemeBrightnessOverride {
            objectName: "wideForm"
            HorizontalExercisePlayerPageView {
                id: horizontal
                anchors.fill: parent
                model: root.model
            }
            // The control strip along the bottom edge, left out while the current exercise is one the
            // distance sensor measures.
            Loader {
                objectName: "workoutControlsSlot"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: item ? item.implicitHeight : 0
                visible: !root.model.currentIsTavikCompatible()
                active: root.model.stripControls !== null
                sourceComponent: WorkoutControls {
                    objectName: "workoutControls"
                    model: root.model.stripControls
                    pageController: horizontal.pageView
                }
            }
        }
    }
}
