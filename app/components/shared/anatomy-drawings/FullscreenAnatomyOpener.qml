import QtQuick
import Movara.Shared

// Makes the full-screen figures only when asked, so that lists of many cards hold no page each; the page
// goes again once it has closed. The page is made by name at run time: the page shows cards and sheets
// that open it in turn, which the type loader cannot resolve ahead of time.
Item {
    id: root
    property bool female: false
    property var primaryMuscleGroups: []
    property var secondaryMuscleGroups: []
    property var primaryStretchedMuscleGroups: []
    property var secondaryStretchedMuscleGroups: []
    property RoutineAnatomyViewModel routineMap: null
    property ExerciseViewActions actions: null
    property var page: null

    function show() {
        if (!root.page) {
            const component = Qt.createComponent("FullscreenAnatomyPage.qml")
            if (component.status !== Component.Ready) {
                console.warn(component.errorString())
                return
            }
            root.page = component.createObject(root, {
                objectName: "fullscreenAnatomyPage",
                female: root.female,
                primaryMuscleGroups: root.primaryMuscleGroups,
                secondaryMuscleGroups: root.secondaryMuscleGroups,
                primaryStretchedMuscleGroups: root.primaryStretchedMuscleGroups,
                secondaryStretchedMuscleGroups: root.secondaryStretchedMuscleGroups,
                routineMap: root.routineMap,
                actions: root.actions
            })
            const made = root.page
            made.closed.connect(function() {
                // The opener may be gone already when its page closes on the way out.
                if (root && root.page === made) {
                    root.page = null
                    made.destroy()
                }
            })
        }
        root.page.open()
    }
}
