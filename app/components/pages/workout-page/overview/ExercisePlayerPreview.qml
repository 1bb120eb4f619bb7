import QtQuick
import Movara.Shared
import Movara.WorkoutPage

// The overview tile of one exercise player, by the kind its view model names.
Loader {
    id: root
    required property ExercisePlayerPreviewViewModel tile
    property RowReorder reorder: null

    sourceComponent: root.tile.kind === "base" ? baseTile
                   : root.tile.kind === "warmup" ? warmupTile
                   : root.tile.kind === "superset" ? supersetTile : missingTile

    Component { id: baseTile; BaseExercisePreviewItem { tile: root.tile; reorder: root.reorder } }
    Component { id: warmupTile; WarmupExercisePreview { tile: root.tile; reorder: root.reorder } }
    Component { id: supersetTile; SupersetPreview { tile: root.tile; reorder: root.reorder } }
    Component {
        id: missingTile
        Text { text: "Missing Implementation"; color: Theme.text; font: Theme.bodyMedium.font; padding: 12 }
    }
}
