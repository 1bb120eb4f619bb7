import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.PresetListPage
import Movara.RoutinePage

// "Replace Exercise": the embedded exercise library with the best alternatives of the exercise's ability above
// its presets while the search is empty.
Page {
    id: root
    objectName: "swapExerciseRoutinePage"
    required property SwapExerciseRoutinePageViewModel model
    signal leave()

    background: Rectangle { color: Theme.background00 }
    header: SwapPageBar { title: root.model.title; onLeave: root.leave() }

    ExercisePresetListPage {
        anchors.fill: parent
        model: root.model.library
        leadingComponent: SwapBestAlternatives { model: root.model }
    }
}
