import QtQuick
import QtQuick.Controls.Material

// A message of the host's in its window, closed with its button.
Dialog {
    id: message
    required property string text

    objectName: "hostMessage"
    // Drawn without the style's shadow: a shader effect, which the software renderer leaves out, and the
    // whole surface with it.
    Material.elevation: 0
    anchors.centerIn: parent
    modal: true
    standardButtons: Dialog.Ok

    Label {
        text: message.text
        width: Math.min(implicitWidth, 420)
        wrapMode: Text.Wrap
    }
}
