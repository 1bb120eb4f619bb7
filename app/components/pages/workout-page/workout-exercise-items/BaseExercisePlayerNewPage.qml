import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage
import Movara.PoseEstimation

// The page of one base exercise in a running workout, in the arrangement the window's width takes: the
// video, the title with the all-sets switch, the coach's instruction, the card of set rows (or the set
// counter) with the summary and "Add Set", and the row of actions; the desktop adds the form cues and the
// neighbouring progressions beside the sets.
Item {
    id: root
    required property ExercisePlayerPageViewModel model

    readonly property real windowWidth: root.Window.window ? root.Window.window.width : root.width
    readonly property string layout: root.model.layoutFor(root.windowWidth)

    implicitHeight: arrangement.item ? arrangement.item.implicitHeight : 0

    component VideoArea: Rectangle {
        color: Theme.background00
        implicitHeight: root.model.videoArea === "none" ? 0 : width * 9 / 16
        // Without a camera (a desktop has none unless the replay camera is chosen) the preview shows its
        // progress indicator.
        Loader {
            objectName: "cameraArea"
            anchors.fill: parent
            active: root.model.videoArea === "camera" && visible
            sourceComponent: Item {
                PoseEstimationPreview { anchors.fill: parent }
                // While the form is recorded the pager builds the sensor page as the camera page; this area
                // covers the setting switched on while this page is shown.
                PoseEstimationOverlay {
                    anchors.fill: parent
                    onSupportRequested: root.model.openSupport()
                    onLastRecordingRequested: root.model.openLastRecording()
                }
            }
        }
        ExercisePreviewHero {
            objectName: "exercisePreview"
            visible: root.model.videoArea === "preview"
            anchors.fill: parent
            ExerciseVideoItem { video: root.model.video }
        }
    }

    component Header: RowLayout {
        spacing: 8
        ExerciseTitle {
            objectName: "exerciseTitle"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            exercise: root.model.exercise
            large: true
        }
        KitFilledButton {
            objectName: "exerciseDetails"
            tonal: true
            iconName: "school"
            // A fixed label in every language.
            text: Texts.workout.baseExercisePlayer.details
            onClicked: root.model.openDetails()
        }
        RoundButton {
            objectName: "allSetsToggle"
            Layout.rightMargin: 8
            flat: true
            Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
            contentItem: MaterialIcon {
                name: root.model.showAllSets ? "fullscreen" : "fullscreen_exit"
                size: 20
                color: Theme.text
            }
            onClicked: root.model.toggleShowAllSets()
        }
    }

    // Pages made without their panels (the all-sets page's model in some views) show no row.
    component ActionRow: Loader {
        active: root.model.actions !== null
        visible: item !== null && item.implicitHeight > 0
        sourceComponent: ExercisePlayerActions { model: root.model.actions }
    }

    component NoteInput: Loader {
        active: root.model.note !== null
        visible: active
        sourceComponent: ExerciseNoteInput { model: root.model.note }
    }

    component CoachInstruction: Rectangle {
        visible: root.model.coachInstruction !== ""
        implicitHeight: visible ? instruction.implicitHeight + 24 : 0
        radius: 12
        color: Theme.background10
        Text {
            id: instruction
            x: 12
            y: 12
            width: parent.width - 24
            text: root.model.coachInstruction
            wrapMode: Text.Wrap
            font: Theme.bodyMedium.font
            color: Theme.text
        }
    }

    component InputsCard: Rectangle {
        color: Theme.background00
        implicitHeight: inputs.implicitHeight
        ColumnLayout {
            id: inputs
            width: parent.width
            spacing: 0
            Loader {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                active: root.model.progressionPrompt !== null
                // By the card's own decision: the card's visibility follows this loader's.
                visible: item !== null && root.model.progressionPrompt.shown
                sourceComponent: InitialProgressionSelection { model: root.model.progressionPrompt }
            }
            SetCounter {
                visible: root.model.showsSetCounter
                Layout.fillWidth: true
                Layout.margins: 8
                model: root.model
            }
            ExerciseSets {
                visible: !root.model.showsSetCounter
                Layout.fillWidth: true
                Layout.margins: 8
                model: root.model
            }
            // In reading order, the last figure at the right edge.
            Row {
                objectName: "exerciseSummary"
                visible: !root.model.showsSetCounter
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: 8
                Layout.bottomMargin: 4
                spacing: 12
                Repeater {
                    model: root.model.summary
                    delegate: Text {
                        required property var modelData
                        text: modelData.text + modelData.delta
                        font: Theme.labelSmall.font
                        color: Theme.text
                    }
                }
            }
            Row {
                visible: !root.model.showsSetCounter
                Layout.alignment: Qt.AlignRight
                spacing: 8
                Button {
                    objectName: "editRest"
                    flat: true
                    icon.name: "timer"
                    text: Texts.workout.baseExercisePlayer.editRestTimer
                    Material.foreground: Theme.primaryAccent
                    onClicked: root.model.editRest()
                }
                AddSetItem { model: root.model }
            }
        }
    }

    // Only the arrangement of the window's width is made: each holds the video, the set rows and the actions,
    // and a second, hidden one would double what a page costs to build and keep a second video.
    Loader {
        id: arrangement
        objectName: "exercisePageArrangement"
        width: parent.width
        sourceComponent: root.layout === "desktop" ? desktopArrangement : columnArrangement
    }

    // Tablet and mobile: one column, the video folding away while all sets are shown.
    Component {
        id: columnArrangement
        ColumnLayout {
            spacing: 0
            VideoArea {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.preferredHeight: implicitHeight
                Behavior on implicitHeight { NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            }
            Header { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 4 }
            CoachInstruction { Layout.fillWidth: true; Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.topMargin: 4; Layout.bottomMargin: 4 }
            InputsCard {
                Layout.fillWidth: true
                Layout.margins: root.layout === "tablet" ? 8 : 0
            }
            NoteInput { Layout.fillWidth: true; Layout.margins: 12 }
            ActionRow { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 8 }
        }
    }

    // Desktop: the video and the exercise on the left, the inputs in a column 450 wide on the right.
    Component {
        id: desktopArrangement
        Item {
            implicitHeight: Math.max(desktopLeft.implicitHeight, desktopRight.implicitHeight + 16)
            ColumnLayout {
                id: desktopLeft
                width: parent.width - 450
                spacing: 0
                VideoArea { Layout.fillWidth: true; Layout.margins: 8; Layout.preferredHeight: implicitHeight }
                Header { Layout.fillWidth: true; Layout.topMargin: 8; Layout.bottomMargin: 4 }
                CoachInstruction { Layout.fillWidth: true; Layout.leftMargin: 12; Layout.rightMargin: 12; Layout.topMargin: 4; Layout.bottomMargin: 4 }
                NoteInput { Layout.fillWidth: true; Layout.margins: 12 }
                ActionRow { Layout.fillWidth: true; Layout.topMargin: 4; Layout.bottomMargin: 8 }
            }
            ColumnLayout {
                id: desktopRight
                x: parent.width - 450
                y: 16
                width: 450
                InputsCard { Layout.fillWidth: true }
                Loader {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    active: root.model.formCues !== null
                    visible: item !== null && item.implicitHeight > 0
                    sourceComponent: ExerciseFormCues { model: root.model.formCues }
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    active: root.model.progressionPreview !== null
                    visible: item !== null && item.implicitHeight > 0
                    sourceComponent: NextPrevProgressionPreview { model: root.model.progressionPreview }
                }
            }
        }
    }
}
