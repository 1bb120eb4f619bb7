import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.PoseEstimation
import Movara.WorkoutPage

// The set panel above the sensor's content: the running set's status with the sensor's count, and the
// weight the pin selects when it differs from the set's, and the watch's heart rate and calories.
ColumnLayout {
    id: root
    required property BaseExercisePlayerTavikPageViewModel model
    spacing: 4

    // The line's own colour for text away from the camera.
    Binding { target: root.model.setStatus; property: "textColor"; value: Theme.text }
    CurrentSetStatus {
        Layout.alignment: Qt.AlignHCenter
        model: root.model.setStatus
    }
    RowLayout {
        objectName: "tavikWeightLine"
        visible: root.model.weightLine.length > 0
        Layout.alignment: Qt.AlignHCenter
        spacing: 8
        MaterialIcon { name: "info_outline"; size: 16; color: Theme.primaryText }
        Text {
            objectName: "tavikWeightLineText"
            text: root.model.weightLine
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.primaryText
        }
    }
    WorkoutHealthColumn {
        objectName: "tavikHealth"
        Layout.alignment: Qt.AlignHCenter
        visible: root.model.heartRateText.length > 0
        showsHeartRate: root.model.heartRateText.length > 0
        heartRateText: root.model.heartRateText
        showsCalories: root.model.caloriesText.length > 0
        caloriesText: root.model.caloriesText
    }
}
