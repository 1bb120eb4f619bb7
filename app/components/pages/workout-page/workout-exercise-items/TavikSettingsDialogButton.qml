import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The settings of the sensor's content: the chart type and, while connected, disconnecting and the
// calibration. The connection is read once as the dialog opens.
RoundButton {
    id: root
    required property BaseExercisePlayerTavikPageViewModel model

    objectName: "tavikSettings"
    Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
    contentItem: MaterialIcon { name: "settings"; size: 20; color: Theme.text }
    onClicked: dialog.open()

    KitPageDialog {
        id: dialog
        objectName: "tavikSettingsDialog"
        padding: 16
        property var content: ({ options: [], showsSensorRows: false, disconnectText: "", calibrateText: "" })
        onAboutToShow: dialog.content = root.model.dialogContent()

        ColumnLayout {
            spacing: 8
            Text {
                text: Texts.workout.tavik.chartType
                font: Theme.titleMedium.font
                color: Theme.text
            }
            Column {
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: dialog.content.options
                    delegate: Button {
                        required property var modelData
                        required property int index
                        objectName: "tavikChartType" + index
                        width: parent ? parent.width : 0
                        text: modelData.text
                        // The chosen type on a tint of the accent, drawn here: the style's raised face is a shader
                        // effect, which the software renderer leaves out.
                        background: Rectangle {
                            radius: Theme.shapes.compact
                            color: modelData.selected ? Qt.alpha(Theme.primaryAccent, 0.16) : "transparent"
                        }
                        contentItem: Row {
                            spacing: 8
                            MaterialIcon { name: modelData.icon; size: 20; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                            Text { text: modelData.text; font: Theme.labelLarge.font; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                        }
                        onClicked: {
                            dialog.close()
                            root.model.chooseChartType(index)
                        }
                    }
                }
            }
            ItemDelegate {
                objectName: "tavikDisconnect"
                visible: dialog.content.showsSensorRows
                Layout.fillWidth: true
                contentItem: Row {
                    spacing: 12
                    MaterialIcon { name: "bluetooth_disabled"; size: 20; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: dialog.content.disconnectText; font: Theme.bodyMedium.font; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                }
                onClicked: {
                    root.model.disconnectSensor()
                    dialog.close()
                }
            }
            ItemDelegate {
                objectName: "tavikCalibrate"
                visible: dialog.content.showsSensorRows
                Layout.fillWidth: true
                contentItem: Row {
                    spacing: 12
                    MaterialIcon { name: "album"; size: 20; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                    Text { text: dialog.content.calibrateText; font: Theme.bodyMedium.font; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                }
                onClicked: {
                    dialog.close()
                    root.model.openCalibration()
                }
            }
        }
    }
}
