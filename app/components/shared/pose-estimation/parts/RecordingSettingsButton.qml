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
    /// The sheet it opens.
    property alias sheet: sheet

    flat: true
    Material.background: Qt.rgba(Theme.primaryAccent.r, Theme.primaryAccent.g, Theme.primaryAccent.b, 0.16)
    contentItem: MaterialIcon { name: "settings"; size: 20; color: Theme.primaryAccent }
    onClicked: sheet.open()

    RecordingSettingsSheet {
        id: sheet
        // Over the whole window. Not Overlay.overlay: that is read once, and a pager builds this button
        // before it is in a window, which left the sheet inside the button.
        parent: root.Window.contentItem
        onClosed: root.closed()
        onSupportRequested: root.supportRequested()
    }
}
