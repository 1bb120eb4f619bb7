import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.WorkoutLogPage

// Where the new progress photo comes from: a camera, a photo or a video of the gallery.
Column {
    id: root
    required property ProgressPhotoSourceSheet model

    width: 320
    Repeater {
        model: root.model.rows
        delegate: ItemDelegate {
            required property int index
            required property var modelData
            objectName: "source_" + index
            width: root.width
            height: 52
            contentItem: Row {
                spacing: 16
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: modelData.icon; size: 24; color: Theme.text }
                Text { anchors.verticalCenter: parent.verticalCenter; text: modelData.text; font: Theme.bodyMedium.font; color: Theme.text }
            }
            onClicked: root.model.choose(index)
        }
    }
}
