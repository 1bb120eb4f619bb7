import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// The volume slider below the audio pill; every move reports the new volume.
Rectangle {
    id: root
    required property real volume

    signal moved(real volume)

    width: 220
    height: 44
    radius: height / 2
    color: Qt.rgba(0, 0, 0, 0.7)

    Slider {
        id: slider
        objectName: "volumeSlider"
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        from: 0
        to: 1
        value: Math.max(0, Math.min(1, root.volume))
        Material.accent: Theme.primaryAccent
        onMoved: root.moved(slider.value)
    }
}
