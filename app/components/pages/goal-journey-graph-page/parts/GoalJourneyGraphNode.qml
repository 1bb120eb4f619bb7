import QtQuick
import Movara.Shared

// A journey item without progressions: its preview, name and progress; outlined while it is trained now.
// Tapping it opens its exercise page.
NodeCard {
    id: root
    required property var look
    readonly property real textX: root.padding + 80 + 12

    objectName: "journeyNode"
    tappable: true
    borderWidth: root.look.current ? 3 : 0
    borderColor: Theme.text

    RoundedBoxFace {
        x: root.padding
        y: (root.height - 80) / 2
        width: 80
        height: 80
        radius: 12
        color: Theme.background05
        Image {
            anchors.fill: parent
            clip: true
            visible: root.look.thumbnail.length > 0
            source: root.look.thumbnail
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
    Text {
        objectName: "journeyName"
        x: root.textX
        y: root.height / 2 - 28
        width: root.width - root.padding - root.textX - 24
        text: root.look.name
        font.pixelSize: 16
        font.weight: 600
        color: Theme.text
        elide: Text.ElideRight
    }
    NodeIcon { x: root.width - root.padding - 20; y: root.height / 2 - 28; name: "school"; size: 20; color: Theme.textAlpha }
    ExercisePresetEvolutionProgressBar {
        x: root.textX
        y: root.height / 2 + 4
        width: root.width - root.padding - root.textX
        bar: root.look.bar
    }
}
