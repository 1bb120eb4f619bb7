import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CreateRoutinePage

// The routine editor or the workout editor over the gallery's sample routines: `variant` chooses "new",
// "copy", "program" (a routine of the user's personal program) or "workout"; `signedIn` false shows the editor as nobody signed in sees it.
Item {
    id: root
    property string variant: "new"
    property bool signedIn: true
    width: 1280
    height: 800
    // As the App's root: its controls in the App's style and brightness.
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primaryAccent

    CreateRoutinePageGalleryState { id: gallery; signedIn: root.signedIn }
    // The editors read who is signed in when they are made: a change makes the page again, once the store
    // has heard of it.
    onSignedInChanged: Qt.callLater(() => { page.active = false; page.active = true })

    Loader {
        id: page
        anchors.fill: parent
        sourceComponent: root.variant === "workout" ? workoutPage : routinePage
    }
    Component {
        id: routinePage
        CreateRoutinePage {
            model: root.variant === "copy" ? gallery.otherUsersRoutine()
                                           : root.variant === "program" ? gallery.personalProgramRoutine() : gallery.newRoutine()
        }
    }
    Component {
        id: workoutPage
        EditWorkoutPage { model: gallery.runningWorkout() }
    }
    DialogLayer { anchors.fill: parent; stack: gallery.dialogs }
}
