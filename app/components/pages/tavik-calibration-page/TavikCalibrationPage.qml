import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.TavikCalibrationPage

// The calibration of the distance sensor: the plate height, the pin slots and the mounting, and a run of
// ten readings at the reference position whose mean becomes the stored reference.
Page {
    id: root
    objectName: "tavikCalibrationPage"
    required property TavikCalibrationPageViewModel model

    background: Rectangle { color: Theme.background00 }

    // A number of the configuration, in the kit's input frame with its label above.
    component CalibrationNumberField: TextField {
        id: field
        property string label
        Layout.fillWidth: true
        leftPadding: Theme.spacing.s
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        font: Theme.inputText.font
        color: Theme.inputText.color
        placeholderTextColor: Theme.hintText
        background: InputDecoration { implicitHeight: Theme.sizes.control; focused: field.activeFocus }
        Label { anchors.bottom: parent.top; text: field.label; font: Theme.labelSmall.font; color: Theme.text }
    }

    header: ToolBar {
        Material.background: Theme.appBarBackground
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "leave"
                contentItem: MaterialIcon { name: "close"; color: Theme.text }
                onClicked: root.model.leave()
            }
            Label {
                Layout.fillWidth: true
                text: Texts.workout.tavik.calibration.title
                font: Theme.appBarTitle.font
                color: Theme.appBarTitle.color
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: body.implicitHeight + 32
        clip: true
        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 16

            // The card's frame lines up with the button below it; its content keeps 16 px inside the frame.
            MyCard {
                objectName: "stepCard"
                Layout.fillWidth: true
                Item {
                    width: parent.width
                    implicitHeight: stepColumn.implicitHeight + 32
                    height: implicitHeight
                    ColumnLayout {
                        id: stepColumn
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12
                        Text {
                            objectName: "stepTitle"
                            text: root.model.stepTitle
                            font: Theme.titleLarge.font
                            color: Theme.text
                        }
                        Text {
                            objectName: "stepDescription"
                            Layout.fillWidth: true
                            text: root.model.stepDescription
                            wrapMode: Text.Wrap
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Text { Layout.fillWidth: true; text: Texts.workout.tavik.calibration.configuration; font: Theme.titleMedium.font; color: Theme.text }
                            Button {
                                objectName: "resetToCurrent"
                                flat: true
                                Material.foreground: Theme.primaryAccent
                                icon.name: "refresh"
                                text: Texts.workout.tavik.calibration.resetToCurrent
                                onClicked: root.model.loadCurrentDeviceProperties()
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 12
                            spacing: 12
                            CalibrationNumberField {
                                objectName: "plateHeight"
                                placeholderText: "25"
                                label: Texts.workout.tavik.calibration.plateHeight
                                text: root.model.plateHeightText
                                onTextEdited: root.model.plateHeightText = text
                            }
                            CalibrationNumberField {
                                objectName: "pinSlots"
                                placeholderText: "12"
                                label: Texts.workout.tavik.calibration.totalPinSlots
                                text: root.model.pinSlotsText
                                onTextEdited: root.model.pinSlotsText = text
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: position.implicitHeight + 24
                            color: "transparent"
                            radius: 8
                            border.width: 1
                            border.color: Theme.inputBorder
                            RowLayout {
                                id: position
                                anchors.fill: parent
                                anchors.margins: 12
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    Text { text: Texts.workout.tavik.calibration.sensorPosition; font: Theme.titleSmall.font; color: Theme.text }
                                    Text {
                                        objectName: "sensorPosition"
                                        text: root.model.sensorPositionText
                                        font: Theme.bodySmall.font
                                        color: Theme.mutedText
                                    }
                                }
                                KitSwitch {
                                    objectName: "sensorAbove"
                                    checked: root.model.isSensorAbove
                                    Material.accent: Theme.success
                                    onToggled: root.model.isSensorAbove = checked
                                }
                            }
                        }
                        Text {
                            objectName: "lowestPin"
                            text: root.model.lowestPinText
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        ColumnLayout {
                            objectName: "measuring"
                            visible: root.model.isMeasuring
                            Layout.alignment: Qt.AlignHCenter
                            BusyIndicator { Layout.alignment: Qt.AlignHCenter; running: parent.visible; Material.accent: Theme.success }
                            Text { text: Texts.workout.tavik.calibration.measuring; font.pixelSize: 16; color: Theme.mutedText }
                        }
                        Rectangle {
                            objectName: "result"
                            visible: !root.model.isMeasuring && root.model.hasResult
                            Layout.fillWidth: true
                            implicitHeight: resultColumn.implicitHeight + 24
                            radius: 8
                            color: Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.1)
                            border.color: Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.3)
                            ColumnLayout {
                                id: resultColumn
                                anchors.centerIn: parent
                                MaterialIcon { Layout.alignment: Qt.AlignHCenter; name: "check_circle"; size: 32; color: Theme.success }
                                Text { Layout.alignment: Qt.AlignHCenter; text: Texts.workout.tavik.calibration.measurementComplete; font: Theme.titleMedium.font; color: Theme.text }
                                Text {
                                    objectName: "resultValue"
                                    Layout.alignment: Qt.AlignHCenter
                                    text: root.model.resultText
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                }
                            }
                        }
                        Text {
                            objectName: "calibrationError"
                            visible: root.model.errorText.length > 0 && !root.model.isMeasuring
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: root.model.errorText
                            font: Theme.bodyMedium.font
                            color: Theme.error
                        }
                    }
                }
            }
            KitFilledButton {
                objectName: "calibrate"
                Layout.fillWidth: true
                text: root.model.actionText
                enabled: root.model.canCalibrate
                onClicked: root.model.startCalibration()
            }
        }
    }
}
