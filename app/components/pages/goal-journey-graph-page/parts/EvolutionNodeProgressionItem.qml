import QtQuick
import Movara.Shared

// One exercise or progression of a node: its thumbnail, its name with a school icon, and its progress bar.
Item {
    id: root
    required property var row
    readonly property real side: Math.min(height, (width - 8) / 4)
    readonly property real textX: root.side + 8

    implicitHeight: 80

    RoundedBoxFace {
        width: root.side
        height: root.side
        radius: 12
        color: Theme.background05
        Image {
            objectName: "thumbnail"
            anchors.fill: parent
            clip: true
            visible: root.row.thumbnail.length > 0
            source: root.row.thumbnail
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
    Text {
        objectName: "rowName"
        x: root.textX
        y: root.height / 2 - 22
        width: root.width - root.textX - 24
        text: root.row.name
        font: Theme.bodyMedium.font
        color: Theme.text
        elide: Text.ElideRight
    }
    NodeIcon { x: root.width - 20; y: root.height / 2 - 22; name: "school"; size: 20; color: Theme.textAlpha }
    ExercisePresetEvolutionProgressBar { x: root.textX; y: root.height / 2 + 2; width: root.width - root.textX; bar: root.row.bar }
}
