import QtQuick
import Movara.Shared

// A journey item without progressions: its preview, name and progress; outlined while it is trained now.
// Tapping it opens its exercise page.
NodeCard {
    id: root
    required property var look

    objectName: "journeyNode"
    tappable: true
    border.width: root.look.current ? 3 : 0
    border.color: Theme.text

    Item {
        anchors.fill: parent
        Rectangle {
            id: preview
            width: 80
            height: 80
            anchors.verticalCenter: parent.verticalCenter
            radius: 12
            color: Theme.background05
            clip: true
            Image { anchors.fill: parent; source: root.look.thumbnail; fillMode: Image.PreserveAspectCrop; asynchronous: true }
        }
        Column {
            anchors { left: preview.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8
            Row {
                width: parent.width
                spacing: 4
                Text {
                    objectName: "journeyName"
                    width: parent.width - 24
                    text: root.look.name
                    font.pixelSize: 16
                    font.weight: 600
                    color: Theme.text
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 14
                }
                MaterialIcon { name: "school"; size: 20; color: Theme.textAlpha }
            }
            ExercisePresetEvolutionProgressBar { width: parent.width; bar: root.look.bar }
        }
    }
}
