import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.StatisticsPage

// The user's recorded sets: the library's header with its ways in over the grid of recordings, or only the
// button of a new video submission while there are none.
Column {
    id: root
    required property ExerciseRecordingLibraryPreviewViewModel model

    objectName: "exerciseRecordingLibraryPreview"

    RowLayout {
        visible: root.model.hasVideos
        x: 16
        width: root.width - 32
        height: visible ? implicitHeight + 16 : 0
        Text {
            Layout.fillWidth: true
            text: root.model.title
            font: Theme.titleMedium.font
            color: Theme.text
            elide: Text.ElideRight
        }
        StatisticsTextButton {
            objectName: "addRecordingButton"
            visible: root.model.offersSubmission
            text: root.model.addText
            leadingIcon: "add"
            onClicked: root.model.addSubmission()
        }
        StatisticsTextButton {
            objectName: "viewRecordingLibraryButton"
            text: root.model.viewText
            trailingIcon: "chevron_right"
            onClicked: root.model.openLibrary()
        }
    }
    ExerciseRecordingGridView {
        visible: root.model.hasVideos
        x: 8
        width: root.width - 16
        height: visible ? implicitHeight : 0
        model: root.model.grid
    }
    // Made only while there are no recordings: a user with recordings never sees it.
    Loader {
        active: !root.model.hasVideos && root.model.offersSubmission
        visible: active
        x: 8
        sourceComponent: StatisticsTextButton {
            objectName: "addVideoSubmissionButton"
            text: root.model.addVideoSubmissionText
            leadingIcon: "add"
            onClicked: root.model.addSubmission()
        }
    }
}
