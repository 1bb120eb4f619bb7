import QtQuick
import Movara.Shared

// The watch's heart rate and calories, each with its icon; empty while the watch reports no heart rate.
Column {
    id: root
    required property bool showsHeartRate
    required property string heartRateText
    required property bool showsCalories
    required property string caloriesText

    spacing: 0

    Row {
        objectName: "heartRate"
        visible: root.showsHeartRate
        spacing: 4
        Text { text: root.heartRateText; font: Theme.labelMedium.font; color: Theme.text }
        MaterialIcon { name: "favorite"; size: 16; color: "#F44336" }
    }
    Row {
        objectName: "calories"
        visible: root.showsCalories
        spacing: 4
        Text { text: root.caloriesText; font: Theme.labelMedium.font; color: Theme.text }
        MaterialIcon { name: "local_fire_department"; size: 16; color: "#FF9800" }
    }
}
