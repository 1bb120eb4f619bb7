import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The camera-angle picker: "— select —" (no angle) and the four angles.
Column {
    id: root
    required property var options
    property alias currentIndex: box.currentIndex

    spacing: Theme.spacing.xxs
    Text {
        text: Texts.devTools.mlCapture.cameraAngle
        font: Theme.labelMedium.font
        color: Theme.mutedText
    }
    KitComboBox {
        id: box
        objectName: "angleDropdown"
        width: root.width
        model: root.options
    }
}
