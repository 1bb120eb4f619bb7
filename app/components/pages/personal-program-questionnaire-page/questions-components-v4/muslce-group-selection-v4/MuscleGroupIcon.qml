import QtQuick
import Movara.Shared

// The small anatomy figures of a muscle group: one round close-up per body region holding any of the
// muscles, which are drawn in the accent. `female` undefined follows the signed-in user. A tap on a figure
// opens the full-screen figures.
Item {
    id: root
    property var muscles: []
    property var female: undefined

    objectName: "muscleGroupIcon"
    implicitWidth: figures.implicitWidth + 8
    implicitHeight: 54 + 8

    function openFullscreen() { figures.openFullscreen() }

    AnatomyDetailView {
        id: figures
        x: 4
        y: 4
        imageOnly: true
        cardWidth: 54
        cardHeight: 54
        radius: 27
        femaleOverride: root.female
        primaryStretchedMuscleGroups: root.muscles
    }
}
