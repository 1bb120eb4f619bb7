import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PoseEstimation
import Movara.Texts

// Laid over the camera picture of the exercise in play: the set line, the developer readouts, the recording
// mark, the settings button, the counting banner and the countdown of a set about to stop.
Item {
    id: root
    objectName: "poseEstimationOverlay"
    property PoseEstimationOverlayModel model: ownModel
    signal supportRequested()
    /// "View last recording": the page of the current set's recording.
    signal lastRecordingRequested()

    PoseEstimationOverlayModel { id: ownModel }

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        spacing: 0

        CurrentSetStatus { id: setLine; Layout.alignment: Qt.AlignHCenter; isOverlay: true }
        // Every analysed frame refreshes the overlay; the set line reads the live count again with it, since
        // the learned counter says nothing of its own when it counts.
        Connections {
            target: root.model
            function onChanged() { setLine.model.refresh() }
        }

        Rectangle {
            objectName: "devReadouts"
            visible: root.model.showsDevBlock
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            implicitWidth: Math.max(readouts.implicitWidth + 16, 16)
            implicitHeight: Math.max(readouts.implicitHeight + 12, 16)
            color: root.model.colors.devBackground
            ColumnLayout {
                id: readouts
                anchors.centerIn: parent
                visible: root.model.showsReadouts
                spacing: 0
                Row {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Repeater {
                        model: root.model.headlineReadouts
                        delegate: Text {
                            required property var modelData
                            text: modelData.text
                            color: modelData.color
                            font: Theme.labelMedium.font
                        }
                    }
                }
                Row {
                    objectName: "statusReadouts"
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 8
                    Repeater {
                        model: root.model.statusReadouts
                        delegate: Rectangle {
                            required property var modelData
                            objectName: "readout_" + modelData.text.split(" ")[0]
                            property string text: modelData.text
                            implicitWidth: label.implicitWidth + 6
                            implicitHeight: label.implicitHeight + 2
                            radius: 3
                            color: modelData.background
                            Text {
                                id: label
                                anchors.centerIn: parent
                                text: modelData.text
                                color: modelData.color
                                font: Theme.labelSmall.font
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.topMargin: 6
                    Layout.preferredWidth: 240
                    Layout.alignment: Qt.AlignHCenter
                    spacing: 3
                    Repeater {
                        model: root.model.probabilityBars
                        delegate: ProbabilityBar {
                            required property var modelData
                            Layout.fillWidth: true
                            label: modelData.label
                            value: modelData.value
                            valueText: modelData.valueText
                            barColor: modelData.color
                            textColor: root.model.colors.mutedText
                            trackColor: root.model.colors.barTrack
                        }
                    }
                }
                Text {
                    visible: text !== ""
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    text: root.model.loadErrorText
                    color: root.model.colors.recording
                    font.pixelSize: 11
                }
            }
        }

        Row {
            objectName: "recordingMark"
            visible: root.model.showsRecording
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            spacing: 6
            Rectangle { width: 8; height: 8; radius: 4; anchors.verticalCenter: parent.verticalCenter; color: root.model.colors.recording }
            Text { text: Texts.workout.poseOverlay.recording; color: root.model.colors.mutedText; font: Theme.labelMedium.font }
        }
    }

    RecordingSettingsButton {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        onClosed: root.model.settingsClosed()
        onSupportRequested: root.supportRequested()
    }

    // The bottom block: the counting banner, then the way to the current set's recording.
    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 0

        Rectangle {
            objectName: "countingBanner"
            visible: root.model.banner !== PoseEstimationOverlayModel.NoBanner
            readonly property bool warning: root.model.banner === PoseEstimationOverlayModel.WarningBanner
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            Layout.preferredWidth: Math.min(bannerRow.implicitWidth + 24, root.width * 0.85, root.width - 32)
            Layout.preferredHeight: bannerRow.implicitHeight + 16
            radius: 10
            color: root.model.colors.bannerBackground
            border.color: warning ? root.model.colors.warning : root.model.colors.faintBorder
            RowLayout {
                id: bannerRow
                anchors.fill: parent
                anchors.margins: 8
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                MaterialIcon {
                    name: parent.parent.warning ? "visibility_off" : "info_outline"
                    size: 18
                    color: parent.parent.warning ? root.model.colors.warning : root.model.colors.mutedText
                }
                Text {
                    objectName: "bannerText"
                    Layout.fillWidth: true
                    text: root.model.bannerText
                    color: root.model.colors.text
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.Medium
                }
            }
        }

        KitFilledButton {
            objectName: "viewLastRecording"
            visible: root.model.showsLastRecording
            Layout.alignment: Qt.AlignHCenter
            tonal: true
            Layout.bottomMargin: 8
            iconName: "play_arrow"
            text: Texts.workout.belowExerciseOptions.exerciseRecording.viewLastRecording
            onClicked: root.lastRecordingRequested()
        }
    }

    Rectangle {
        objectName: "stoppingCard"
        visible: root.model.showsStoppingCard
        anchors.centerIn: parent
        width: stopping.implicitWidth + 32
        height: stopping.implicitHeight + 32
        radius: 12
        color: root.model.colors.cardBackground
        ColumnLayout {
            id: stopping
            anchors.centerIn: parent
            spacing: 8
            ProgressRing {
                objectName: "stoppingRing"
                Layout.alignment: Qt.AlignHCenter
                value: root.model.stoppingProgress
                ringColor: root.model.colors.text
                trackColor: root.model.colors.ringTrack
            }
            Text {
                text: Texts.workout.poseOverlay.stoppingSet
                color: root.model.colors.text
                font: Theme.labelLarge.font
            }
        }
    }
}
