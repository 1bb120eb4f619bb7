import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// The overview tile of one exercise player, by the kind its view model names.
Loader {
    id: root
    required property ExercisePlayerPreviewViewModel tile

    sourceComponent: root.tile.kind === "base" ? baseTile
                   : root.tile.kind === "warmup" ? warmupTile
                   : root.tile.kind === "superset" ? supersetTile : missingTile

    Component { id: baseTile; BaseExercisePreviewItem { tile: root.tile } }
    Component { id: warmupTile; WarmupExercisePreview { tile: root.tile } }
    Component { id: supersetTile; SupersetPreview { tile: root.tile } }
    Component {
        id: missingTile
        Text { text: "Missing Implementation"; color: Theme.text; font: Theme.bodyMedium.font; padding: 12 }
    }
}
