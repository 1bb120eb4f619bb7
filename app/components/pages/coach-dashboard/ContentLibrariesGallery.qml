import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.CoachDashboard

// The content libraries over sample records, one at a time: the exercise page (its three tabs), the
// routine library and the add-exercise menu's list. For the page preview (--click a button's name).
Rectangle {
    id: root
    color: Theme.background00

    ContentLibrariesGalleryState { id: gallery }

    RowLayout {
        id: buttons
        anchors { left: parent.left; top: parent.top; margins: Theme.spacing.xs }
        Button { objectName: "galleryExercises"; text: "Exercises"; onClicked: pages.currentIndex = 0 }
        Button { objectName: "galleryTemplates"; text: "Templates"; onClicked: { pages.currentIndex = 0; exercisesPage.currentTab = 1 } }
        Button { objectName: "galleryPrescriptions"; text: "Prescriptions"; onClicked: { pages.currentIndex = 0; exercisesPage.currentTab = 2 } }
        Button { objectName: "galleryFilters"; text: "Filters"; onClicked: { pages.currentIndex = 0; gallery.exercisesPage.presets.openFilters() } }
        Button { objectName: "galleryRoutines"; text: "Routines"; onClicked: pages.currentIndex = 1 }
        Button { objectName: "galleryExercisesTab"; text: "Exercise list"; onClicked: pages.currentIndex = 2 }
    }
    StackLayout {
        id: pages
        anchors { left: parent.left; right: parent.right; top: buttons.bottom; bottom: parent.bottom }
        CoachPresetsListPage { id: exercisesPage; routedPage: null; model: gallery.exercisesPage }
        RoutinesListLazyPage { model: gallery.routinesPage }
        ExercisesTab { tab: gallery.exercisesTab }
    }
}
