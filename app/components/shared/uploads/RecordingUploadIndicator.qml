import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared

// The recording uploads of one workout thread, or of all: how many are running, how far the current one
// is, and the failed ones with a way to retry them. Takes no space while nothing is queued.
Control {
    id: root
    required property RecordingUploadIndicatorViewModel model

    objectName: "recordingUploadIndicator"
    visible: root.model.shown
    padding: 0

    contentItem: Rectangle {
        implicitWidth: content.implicitWidth + 2 * Theme.spacing.l
        implicitHeight: content.implicitHeight + 2 * Theme.spacing.l
        radius: Theme.cornerRadius
        color: Theme.background05

        ColumnLayout {
            id: content
            anchors { fill: parent; margins: Theme.spacing.l }
            spacing: Theme.spacing.s

            Label {
                objectName: "uploadHeadline"
                visible: root.model.showsProgress
                Layout.fillWidth: true
                text: root.model.headline
                font: Theme.bodyMedium.font
                color: Theme.text
            }
            ProgressBar {
                objectName: "uploadProgress"
                Material.accent: Theme.primaryAccent
                visible: root.model.showsProgress
                Layout.fillWidth: true
                indeterminate: root.model.indeterminate
                value: root.model.progress
            }
            Label {
                objectName: "uploadKeepOpen"
                visible: root.model.showsProgress
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: root.model.keepOpenText
                font: Theme.bodySmall.font
                color: Theme.textAlpha
            }
            RowLayout {
                objectName: "uploadFailedRow"
                visible: root.model.hasFailed
                Layout.fillWidth: true
                spacing: Theme.spacing.s

                MaterialIcon {
                    name: "error_outline"
                    color: Theme.error
                }
                Label {
                    objectName: "uploadFailedText"
                    Layout.fillWidth: true
                    text: root.model.failedText
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
                Button {
                    objectName: "uploadRetry"
                    flat: true
                    Material.foreground: Theme.primaryText
                    font.capitalization: Font.MixedCase
                    text: root.model.retryText
                    onClicked: root.model.retryFailed()
                }
            }
        }
    }
}
