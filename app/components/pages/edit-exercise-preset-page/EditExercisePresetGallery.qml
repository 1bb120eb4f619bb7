import QtQuick
import Movara.Shared
import Movara.EditPresetPage

// The preset editor on a new preset, or with `sample` on a preset with progressions and common mistakes.
Rectangle {
    id: root
    property bool sample: false
    color: Theme.background00

    EditExercisePresetGalleryViewModel { id: gallery; sample: root.sample }
    EditExercisePresetPage {
        anchors.fill: parent
        model: gallery.page
    }
}
