import QtQuick
import Movara.EditPresetPage

// The preset editor on a weighted preset with progressions, common mistakes and equipment, its cards open.
EditExercisePresetGallery {
    sample: true
}
