import QtQuick
import QtQuick.Controls.Material
import QtQuick.Templates as T
import Movara.Shared

// The full-screen view of an attachment over a dark barrier; a click that no control takes closes it.
KitPopup {
    id: root
    required property AttachmentModel attachment
    property string caption: ""

    parent: T.Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    T.Overlay.modal: Rectangle { color: "#DD000000" }
    background: null

    contentItem: AttachmentFullscreenView {
        attachment: root.attachment
        caption: root.caption
        onCloseRequested: root.close()
    }
}
