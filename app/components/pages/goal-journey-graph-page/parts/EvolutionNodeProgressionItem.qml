import QtQuick
import Movara.Shared

// One exercise or progression of a node: its thumbnail, its name with a school icon, and its progress bar.
Item {
    id: root
    required property var row
    readonly property real side: Math.min(height, (width - 8) / 4)

    implicitHeight: 80

    Rectangle {
        id: thumbnail
        width: root.side
        height: root.side
        radius: 12
        color: Theme.background05
        clip: true
        Image {
            objectName: "thumbnail"
            anchors.fill: parent
            source: root.row.thumbnail
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
    }
    Column {
        anchors { left: thumbnail.right; leftMargin: 8; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 4
        Row {
            width: parent.width
            spacing: 4
            Text {
                objectName: "rowName"
                width: parent.width - 24
                text: root.row.name
                font: Theme.bodyMedium.font
                color: Theme.text
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
            }
            MaterialIcon { name: "school"; size: 20; color: Theme.textAlpha }
        }
        ExercisePresetEvolutionProgressBar { width: parent.width; bar: root.row.bar }
    }
}
