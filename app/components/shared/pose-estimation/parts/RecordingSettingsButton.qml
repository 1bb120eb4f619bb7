import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PoseEstimation

// The tonal settings button of the camera overlay: opens "Recording & Rep Detection" and reports its closing.
RoundButton {
    id: root
    objectName: "recordingSettingsButton"
    signal closed()
    signal supportRequested()

    flat: true
    Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
    contentItem: MaterialIcon { name: "settings"; size: 20; color: Theme.primaryAccent }
    onClicked: sheet.open()

    RecordingSettingsSheet {
        id: sheet
        parent: root.Overlay.overlay
        onClosed: root.closed()
        onSupportRequested: root.supportRequested()
    }
}
