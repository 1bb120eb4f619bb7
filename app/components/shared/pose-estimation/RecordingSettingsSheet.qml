import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PoseEstimation
import Movara.Texts

// "Recording & Rep Detection": the camera and lens, the switches, the developer thresholds and how to film.
KitDrawer {
    id: root
    objectName: "recordingSettingsSheet"
    property RecordingSettingsSheetModel model: ownModel
    signal supportRequested()

    RecordingSettingsSheetModel { id: ownModel }
    Connections {
        target: root.model
        function onSupportRequested() { root.supportRequested() }
    }

    edge: Qt.BottomEdge
    width: parent ? parent.width : implicitWidth
    height: Math.min(content.implicitHeight + 24, parent ? parent.height * 0.9 : content.implicitHeight)
    background: Rectangle { color: Theme.background00; radius: 16 }

    component SwitchRow: KitSwitchDelegate {
        property string subtitle: ""
        Layout.fillWidth: true
        padding: 0
        contentItem: ColumnLayout {
            spacing: 0
            Text { text: parent.parent.text; font: Theme.titleSmall.font; color: Theme.text; Layout.fillWidth: true; wrapMode: Text.Wrap; rightPadding: 56 }
            Text {
                visible: text !== ""
                text: parent.parent.subtitle
                font: Theme.bodySmall.font
                color: Theme.mutedText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                rightPadding: 56
            }
        }
    }
    component SmallText: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        font: Theme.bodySmall.font
        color: Theme.text
    }

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 8
        contentHeight: content.implicitHeight
        clip: true

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.bottomMargin: 16
                width: 32; height: 4; radius: 2
                color: Theme.faintText
            }
            Text {
                Layout.bottomMargin: 8
                text: Texts.workout.recordingSettings.title
                font: Theme.titleMedium.font
                color: Theme.text
            }
            RowLayout {
                Layout.fillWidth: true
                Text { Layout.fillWidth: true; text: Texts.workout.recordingSettings.camera; font: Theme.titleSmall.font; color: Theme.text }
                Row {
                    objectName: "lensSelector"
                    visible: root.model.showsLensSelector
                    Repeater {
                        model: root.model.lensLabels
                        delegate: Button {
                            required property string modelData
                            required property int index
                            objectName: "lens_" + index
                            text: modelData
                            checkable: true
                            checked: index === root.model.selectedLens
                            flat: true
                            // The chosen lens stands out in the accent colour, drawn here rather than by the
                            // style's raised button, whose fill needs a shader.
                            background: Rectangle {
                                implicitHeight: 36
                                radius: height / 2
                                color: parent.checked ? Theme.primaryAccent : "transparent"
                            }
                            contentItem: Text {
                                text: parent.text
                                font: parent.font
                                color: parent.checked ? "white" : Theme.text
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            onClicked: root.model.chooseLens(index)
                        }
                    }
                }
                RoundButton {
                    objectName: "switchCamera"
                    Layout.leftMargin: 8
                    flat: true
                    contentItem: MaterialIcon { name: "cameraswitch"; size: 22; color: Theme.text }
                    onClicked: root.model.switchCameras()
                }
            }

            SwitchRow {
                objectName: "visualRepetitionDetection"
                visible: root.model.showsPoseRows
                text: Texts.workout.recordingSettings.visualRepetitionDetection
                checked: root.model.poseEstimationEnabled
                onToggled: root.model.setPoseEstimationEnabled(checked)
            }
            SwitchRow {
                objectName: "recordVideoOfSet"
                text: Texts.workout.recordingSettings.recordVideoOfSet
                checked: root.model.recordVideoOfSet
                onToggled: root.model.setRecordVideoOfSet(checked)
            }
            InfoCardWithIcon {
                objectName: "previewBrokenNotice"
                visible: root.model.showsPreviewBrokenNotice
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                text: Texts.workout.recordingSettings.recordingDisabledByUserReport
                TapHandler { onTapped: root.model.dismissPreviewBrokenNotice() }
            }
            SwitchRow {
                objectName: "countOutLoud"
                visible: root.model.showsPoseRows
                text: Texts.workout.settings.countRepsOutLoud
                checked: root.model.countOutLoud
                onToggled: root.model.setCountOutLoud(checked)
            }
            SwitchRow {
                visible: root.model.showsPoseRows
                text: Texts.workout.recordingSettings.accuratePoseModelTitle
                subtitle: Texts.workout.recordingSettings.accuratePoseModelSubtitle
                checked: root.model.useAccuratePoseModel
                onToggled: root.model.setUseAccuratePoseModel(checked)
            }
            SwitchRow {
                visible: root.model.showsPoseRows
                text: Texts.workout.recordingSettings.startSetEarlyOnRepTitle
                subtitle: Texts.workout.recordingSettings.startSetEarlyOnRepSubtitle
                checked: root.model.startSetEarlyOnRep
                onToggled: root.model.setStartSetEarlyOnRep(checked)
            }
            SwitchRow {
                visible: root.model.showsPoseRows
                text: Texts.workout.recordingSettings.stopSetOnInactivityTitle
                subtitle: Texts.workout.recordingSettings.stopSetOnInactivitySubtitle
                checked: root.model.stopSetOnInactivity
                onToggled: root.model.setStopSetOnInactivity(checked)
            }

            Rectangle {
                objectName: "devTools"
                visible: root.model.showsDevTools
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: devColumn.implicitHeight + 12
                radius: 8
                color: Theme.background10
                border.color: Theme.faintText
                ColumnLayout {
                    id: devColumn
                    x: 12
                    y: 4
                    width: parent.width - 24
                    spacing: 0
                    Text { text: Texts.workout.recordingSettings.devTools; font.bold: true; font.pixelSize: Theme.titleSmall.font.pixelSize; color: Theme.primaryAccent }
                    Column {
                        Layout.fillWidth: true
                        spacing: 0
                        Repeater {
                            model: root.model.devSliders
                            // Placed by hand: nested layouts of wrapped texts left the sliders a row off their titles.
                            delegate: Item {
                                id: sliderRow
                                required property var modelData
                                width: parent ? parent.width : 0
                                implicitHeight: Math.max(sliderTexts.implicitHeight, slider.implicitHeight) + 4
                                Column {
                                    id: sliderTexts
                                    width: sliderRow.width - slider.width - sliderValue.width - 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    SmallText { width: parent.width; text: sliderRow.modelData.title; font: Theme.titleSmall.font }
                                    SmallText { width: parent.width; text: sliderRow.modelData.subtitle; color: Theme.mutedText }
                                }
                                Slider {
                                    id: slider
                                    objectName: "slider_" + sliderRow.modelData.key
                                    x: sliderTexts.width + 4
                                    width: 110
                                    anchors.verticalCenter: parent.verticalCenter
                                    from: sliderRow.modelData.from
                                    to: sliderRow.modelData.to
                                    stepSize: sliderRow.modelData.stepSize
                                    snapMode: Slider.SnapAlways
                                    value: sliderRow.modelData.value
                                    onMoved: root.model.setSlider(sliderRow.modelData.key, value)
                                }
                                Text {
                                    id: sliderValue
                                    x: slider.x + slider.width + 4
                                    width: 50
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: sliderRow.modelData.valueText
                                    font: Theme.bodySmall.font
                                    color: Theme.text
                                }
                            }
                        }
                    }
                    SwitchRow {
                        text: Texts.workout.recordingSettings.use3DAnglesTitle
                        subtitle: Texts.workout.recordingSettings.use3DAnglesSubtitle
                        checked: root.model.use3DAngles
                        onToggled: root.model.setUse3DAngles(checked)
                    }
                    SwitchRow {
                        text: Texts.workout.recordingSettings.detectBadCameraAngleTitle
                        subtitle: Texts.workout.recordingSettings.detectBadCameraAngleSubtitle
                        checked: root.model.detectBadCameraAngle
                        onToggled: root.model.setDetectBadCameraAngle(checked)
                    }
                }
            }

            Rectangle {
                objectName: "howTo"
                visible: root.model.showsPoseRows
                Layout.fillWidth: true
                Layout.topMargin: 8
                implicitHeight: howTo.implicitHeight + 24
                radius: 8
                color: Theme.background10
                ColumnLayout {
                    id: howTo
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 0
                    RowLayout {
                        Layout.bottomMargin: 6
                        spacing: 8
                        Text { text: Texts.workout.recordingSettings.automaticRepTracking; font: Theme.titleSmall.font; color: Theme.text }
                        Rectangle {
                            implicitWidth: beta.implicitWidth + 12
                            implicitHeight: beta.implicitHeight + 4
                            radius: 6
                            color: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.15)
                            Text { id: beta; anchors.centerIn: parent; text: Texts.workout.recordingSettings.beta; font: Theme.labelSmall.font; color: Theme.primaryAccent }
                        }
                    }
                    SmallText { objectName: "availability"; text: root.model.availabilityText }
                    Column {
                        Layout.fillWidth: true
                        spacing: 0
                        Repeater {
                            model: root.model.tips
                            delegate: SmallText { required property string modelData; text: modelData }
                        }
                    }
                    SmallText {
                        Layout.topMargin: 4
                        text: Texts.workout.recordingSettings.earlyVersion
                        color: Theme.mutedText
                    }
                    Button {
                        objectName: "submitFeedback"
                        flat: true
                        text: Texts.workout.recordingSettings.submitFeedback
                        Material.foreground: Theme.primaryAccent
                        onClicked: root.model.submitFeedback()
                    }
                    // How to film a set: side-on, the whole body in frame.
                    RoundedImage {
                        objectName: "explanationPicture"
                        Layout.fillWidth: true
                        Layout.preferredHeight: width * 9 / 16
                        radius: 16
                        source: "qrc:/assets/images/rep-tracking-explanation.jpg"
                    }
                }
            }
            Item { Layout.preferredHeight: 50 }
        }
    }
}
