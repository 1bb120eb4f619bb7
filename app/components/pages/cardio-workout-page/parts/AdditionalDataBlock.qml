import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

// The latest sample's further readings as chips; nothing at all without any.
Column {
    id: root
    // Maps with "label" and "value".
    required property var chips

    objectName: "additionalData"
    spacing: Theme.spacing.s

    Label {
        objectName: "additionalDataHeading"
        visible: root.chips.length > 0
        text: Texts.app.cardioWorkout.additionalData
        font: Theme.titleSmall.font
        color: Theme.text
    }
    Flow {
        width: root.width
        spacing: Theme.spacing.s
        Repeater {
            model: root.chips
            Rectangle {
                id: chip
                required property var modelData
                implicitWidth: chipText.implicitWidth + 2 * Theme.spacing.s
                implicitHeight: chipText.implicitHeight + Theme.spacing.s
                radius: height / 2
                color: Theme.background10
                Label {
                    id: chipText
                    objectName: "chip"
                    anchors.centerIn: parent
                    text: chip.modelData.label + ": " + chip.modelData.value
                    color: Theme.text
                }
            }
        }
    }
}
