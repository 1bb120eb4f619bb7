import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts

// The slim up-next panel: "UP NEXT" with a "View" button that pages to the exercise, over the exercise's
// header with its set count, thumbnail, title and info chips.
ColumnLayout {
    id: root
    /// A nextExercisePreviewLook.
    required property var look
    signal viewRequested()

    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Text {
            objectName: "upNextLabel"
            Layout.fillWidth: true
            text: Texts.workout.upcomingExercise.upNext
            font: Theme.labelLarge.font
            color: Theme.mutedText
        }
        ToolButton {
            objectName: "viewNext"
            visible: root.look.pageIndex >= 0
            text: Texts.app.general.view + "  \u2192"
            font: Theme.labelLarge.font
            onClicked: root.viewRequested()
        }
    }
    ExerciseCardHeader {
        objectName: "upNextHeader"
        Layout.fillWidth: true
        exercise: root.look.exercise
        setCount: root.look.setCount
        showPreview: true
        previewSize: 60
        previewUrl: root.look.thumbnailUrl
    }

    // The strip that says the page on view is not the exercise in play: the continue offer when the viewed
    // exercise runs the next set, else the preview note with the way back.
    component NotCurrentExerciseDisclaimer: RowLayout {
        id: disclaimer
        /// A notCurrentDisclaimerLook.
        required property var look
        signal startNowRequested()
        signal backRequested()

        visible: disclaimer.look.shown
        spacing: 8

        Text {
            objectName: "continueText"
            visible: disclaimer.look.continues
            Layout.fillWidth: true
            Layout.leftMargin: 8
            text: disclaimer.look.continueText
            wrapMode: Text.Wrap
            font: Theme.bodyMedium.font
            color: Theme.text
        }
        ToolButton {
            objectName: "startNow"
            visible: disclaimer.look.continues
            text: Texts.workout.upcomingExercise.startNow
            font: Theme.labelLarge.font
            onClicked: disclaimer.startNowRequested()
        }
        ColumnLayout {
            visible: !disclaimer.look.continues
            Layout.fillWidth: true
            Layout.leftMargin: 8
            spacing: 0
            Text {
                objectName: "previewLabel"
                text: Texts.workout.upcomingExercise.preview
                font: Theme.labelLarge.font
                color: Theme.mutedText
            }
            Text {
                objectName: "currentExerciseText"
                Layout.fillWidth: true
                text: disclaimer.look.currentExerciseText
                elide: Text.ElideRight
                font: Theme.bodyMedium.font
                color: Theme.text
            }
        }
        ToolButton {
            objectName: "backToCurrent"
            visible: !disclaimer.look.continues
            text: Texts.workout.upcomingExercise.back
            font: Theme.labelLarge.font
            onClicked: disclaimer.backRequested()
        }
    }
}
