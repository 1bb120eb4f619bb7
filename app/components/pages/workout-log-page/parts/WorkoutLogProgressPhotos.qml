import QtQuick
import Movara.WorkoutLogPage

// The progress photos of the shown workout, once there is one.
Item {
    id: root
    required property WorkoutLogViewModel model

    visible: root.model.progressPhotos !== null
    implicitHeight: photos.item ? photos.item.implicitHeight : 0

    Loader {
        id: photos
        width: root.width
        active: root.model.progressPhotos !== null
        sourceComponent: ProgressPhotos { photos: root.model.progressPhotos }
    }
}
