import QtQuick
import QtQuick.Controls.Material
import Movara.Shared

// Plays or stops one remote audio file; the muted speaker shows while that file is the one playing.
ToolButton {
    id: root
    required property string url

    readonly property FormCuesPlayButtonState playback: FormCuesPlayButtonState { url: root.url }

    objectName: "formCuesPlayButton"
    padding: 4
    implicitWidth: 32
    implicitHeight: 32
    contentItem: MaterialIcon {
        objectName: "formCuesPlayIcon"
        name: root.playback.playing ? "volume_off" : "volume_up"
        size: 20
        color: Theme.text
    }
    onClicked: root.playback.press()
}
