import QtQuick
import QtQuick.Controls
import Movara.RoutinePage

// The library's swap of the running workout's exercise as a page of the navigator: leaving it pops it; a
// swap that succeeded closes it from the workout's side.
SwapExerciseRoutinePage {
    id: root
    onLeave: root.StackView.view.router.pop()
}
