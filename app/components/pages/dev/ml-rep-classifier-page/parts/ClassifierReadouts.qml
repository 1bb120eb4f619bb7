import QtQuick
import Movara.Shared

// A row of readouts ({key, value, color}): the key in faint small type, then the value in its colour.
Flow {
    id: root
    required property var readouts
    required property color faintColor
    spacing: 12
    Repeater {
        model: root.readouts
        Row {
            required property var modelData
            spacing: 4
            Text { id: key; text: modelData.key; font: Theme.labelSmall.font; color: root.faintColor }
            Text {
                anchors.baseline: key.baseline
                text: modelData.value
                font.pixelSize: Theme.labelSmall.font.pixelSize
                font.weight: Font.DemiBold
                color: modelData.color
            }
        }
    }
}
