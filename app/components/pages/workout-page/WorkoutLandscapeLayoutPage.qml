import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.WorkoutPage

// The wide layout: the overview with the floating controls in a left pane of at most 470 pixels, a divider,
// and the exercise pager beside them; choosing an exercise moves that pager.
Item {
    id: root
    required property WorkoutPageViewModel model

    objectName: "workoutLandscapeLayout"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "overviewPane"
            // Above the pager: the software renderer lets a page's clipped media show past the pager's own
            // clip while the pages slide, and the overview's background keeps it off the pane.
            z: 1
            Layout.fillHeight: true
            Layout.preferredWidth: Math.min(470, (root.width - 1) / 3)

            WorkoutOverviewPage {
                id: overview
                anchors.fill: parent
                model: root.model.overview
                coveredBottom: overviewControlsSlot.item ? overviewControlsSlot.item.coveredHeight : 0
            }
            Loader {
                id: overviewControlsSlot
                anchors.fill: parent
                active: root.model.overviewControls !== null
                sourceComponent: Item {
                    readonly property real coveredHeight: overviewControls.coveredHeight
                    WorkoutControlsFloating {
                        id: overviewControls
                        objectName: "overviewControls"
                        model: root.model.overviewControls
                        pageController: pager.pageView
                        showTopPanel: false
                        blurBackground: true
                        blurSource: overview
                    }
                }
            }
        }
        Rectangle {
            objectName: "layoutDivider"
            Layout.fillHeight: true
            implicitWidth: 1
            color: Theme.foreground
        }
        ExercisePlayerPageView {
            id: pager
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.model
            showMenuButton: false
            showThumbnails: false
        }
    }

    Connections {
        target: root.model
        function onPageOpenRequested(page) { pager.controller.moveTo(page, 300) }
    }
}
