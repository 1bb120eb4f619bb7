import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage
import Movara.PoseEstimation

// The page of a base exercise while the distance sensor measures it: the set panel and the chosen content
// (the rep-timing bars, the distance chart or the coin game) with the sensor's settings, then the exercise
// with its actions; the desktop adds the form cues beside it. While the form is recorded it is the camera
// page instead: the camera preview in a card, with the pose overlay on the current exercise and "Start this
// exercise" on the others, and below it the set rows, where a set the camera does not count is entered.
Item {
    id: root
    required property ExercisePlayerPageViewModel model
    /// The height the pager shows of the page; the content area takes what the rows below leave of it.
    property real viewportHeight: 800

    readonly property BaseExercisePlayerTavikPageViewModel tavik: root.model.tavik
    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width
    readonly property bool isDesktop: root.model.layoutFor(root.windowWidth) === "desktop"
    readonly property bool isCameraPage: root.model.videoArea === "camera"

    implicitHeight: root.isDesktop ? Math.max(desktopLeft.implicitHeight, desktopRight.implicitHeight + 16)
                                   : compact.implicitHeight

    // Made only in the arrangement shown, so that one chart or game runs at a time.
    Component {
        id: sensorView
        Item {
        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            TavikSetInfoComponent {
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                model: root.tavik
            }
            Loader {
                objectName: "tavikContent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: root.tavik.content === "repBarChart" ? barChart
                               : root.tavik.content === "distanceChart" ? distanceChart
                               : root.tavik.content === "coinGame" ? coinGame : emptyContent
            }
        }
        TavikSettingsDialogButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 8
            model: root.tavik
        }
        }
    }
    // Without a camera (a desktop has none unless the replay camera is chosen) the preview shows its
    // progress indicator.
    Component {
        id: cameraView
        Item {
            objectName: "tavikCameraView"
            MyCard {
                anchors.fill: parent
                anchors.margins: 8
                color: Theme.background00
                PoseEstimationPreview { anchors.fill: parent }
            }
            Loader {
                anchors.fill: parent
                active: root.model.isCurrentPlayer
                sourceComponent: PoseEstimationOverlay {
                    objectName: "tavikPoseOverlay"
                    onSupportRequested: root.model.openSupport()
                    onLastRecordingRequested: root.model.openLastRecording()
                }
            }
            Rectangle {
                objectName: "startThisExerciseStrip"
                visible: !root.model.isCurrentPlayer
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 8
                width: startButton.implicitWidth + 16
                height: startButton.implicitHeight + 8
                radius: 16
                color: Qt.rgba(Theme.background10.r, Theme.background10.g, Theme.background10.b, 0.4)
                Button {
                    id: startButton
                    objectName: "startThisExercise"
                    anchors.centerIn: parent
                    flat: true
                    contentItem: Row {
                        spacing: 8
                        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; color: Theme.primaryAccent; size: 20 }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            // A fixed label in every language.
                            text: Texts.workout.baseExercisePlayer.startThisExercise
                            font: Theme.labelLarge.font
                            color: Theme.primaryAccent
                        }
                    }
                    onClicked: root.model.startThisExercise()
                }
            }
        }
    }
    Component { id: barChart; TavikRepBarChart { model: root.tavik } }
    Component { id: distanceChart; TavikDistanceLineChart { model: root.tavik } }
    Component { id: coinGame; TavikCoinGameComponent { model: root.tavik } }
    Component { id: emptyContent; Item { objectName: "tavikEmptyContent" } }

    component Header: ExerciseTitle {
        objectName: "exerciseTitle"
        exercise: root.model.exercise
        large: true
    }

    // The camera page's set rows; the sensor's page shows its own set panel instead.
    component CameraSetRows: ExerciseSets {
        objectName: "cameraSetRows"
        visible: root.isCameraPage
        model: root.model
    }

    component Actions: Loader {
        active: root.model.actions !== null
        visible: item !== null && item.implicitHeight > 0
        sourceComponent: ExercisePlayerActions { model: root.model.actions }
    }

    // Tablet and mobile: the sensor view takes the height the rows below leave.
    ColumnLayout {
        id: compact
        visible: !root.isDesktop
        width: parent.width
        spacing: 0
        Loader {
            objectName: "tavikView"
            active: !root.isDesktop
            sourceComponent: root.isCameraPage ? cameraView : sensorView
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(360, root.viewportHeight - below.implicitHeight)
        }
        ColumnLayout {
            id: below
            Layout.fillWidth: true
            spacing: 0
            Header { Layout.fillWidth: true; Layout.leftMargin: 8; Layout.rightMargin: 8; Layout.topMargin: 8; Layout.bottomMargin: 8 }
            CameraSetRows { Layout.fillWidth: true; Layout.margins: 8 }
            Loader {
                Layout.fillWidth: true
                active: root.model.progressionPrompt !== null
                visible: item !== null && root.model.progressionPrompt.shown
                sourceComponent: InitialProgressionSelection { model: root.model.progressionPrompt }
            }
            Loader {
                objectName: "tavikHints"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                active: root.model.hintsRow >= 0
                visible: active && item !== null && item.implicitHeight > 0
                sourceComponent: MyCard {
                    margin: 8
                    ProgressiveOverloadAssistantHints {
                        width: parent.width
                        model: root.model.rows[root.model.hintsRow]
                    }
                }
            }
            Actions { Layout.fillWidth: true; Layout.leftMargin: 8; Layout.rightMargin: 8; Layout.topMargin: 8 }
            Item { Layout.preferredHeight: 100 }
        }
    }

    // Desktop: the sensor view and the exercise on the left, the form cues in a column 450 wide.
    ColumnLayout {
        id: desktopLeft
        visible: root.isDesktop
        width: parent.width - 450
        spacing: 0
        Loader {
            objectName: "tavikViewDesktop"
            active: root.isDesktop
            sourceComponent: root.isCameraPage ? cameraView : sensorView
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(420, root.viewportHeight * 0.6)
        }
        Header { Layout.fillWidth: true; Layout.leftMargin: 12; Layout.topMargin: 8 }
        CameraSetRows { Layout.fillWidth: true; Layout.margins: 8 }
        Loader {
            Layout.fillWidth: true
            Layout.margins: 8
            active: root.model.progressionPreview !== null
            visible: item !== null && item.implicitHeight > 0
            sourceComponent: NextPrevProgressionPreview { model: root.model.progressionPreview }
        }
        Loader {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            active: root.model.note !== null
            visible: active
            sourceComponent: ExerciseNoteInput { model: root.model.note }
        }
        Loader {
            Layout.fillWidth: true
            active: root.tavik !== null && root.tavik.belowOptions !== null
            visible: active
            sourceComponent: BelowExercisePlayerOptions { model: root.tavik.belowOptions }
        }
        Actions { Layout.fillWidth: true; Layout.topMargin: 4; Layout.bottomMargin: 8 }
    }
    ColumnLayout {
        id: desktopRight
        visible: root.isDesktop
        x: parent.width - 450
        y: 16
        width: 450
        Loader {
            Layout.fillWidth: true
            Layout.margins: 8
            active: root.model.formCues !== null
            visible: item !== null && item.implicitHeight > 0
            sourceComponent: ExerciseFormCues { model: root.model.formCues }
        }
    }
}
