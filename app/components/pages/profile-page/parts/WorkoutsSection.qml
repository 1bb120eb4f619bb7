import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.ProfilePage

// "Your Workouts": the athlete's routines in a slider, the menu to create or generate one, and the way to
// all of them.
Column {
    id: root
    required property ProfilePageViewModel model

    objectName: "workoutsSection"
    spacing: Theme.spacing.s

    SectionHeaderRow {
        width: root.width
        title: Texts.app.profilePage.yourWorkouts
        TextLinkButton {
            id: newButton
            objectName: "newWorkoutButton"
            text: Texts.app.profilePage.newButton
            trailingIcon: "add"
            onClicked: {
                newMenu.active = true
                newMenu.item.open()
            }
            // Made on the first tap, as the page's other menus are.
            Loader {
                id: newMenu
                active: false
                sourceComponent: KitMenu {
                    objectName: "newWorkoutMenu"
                    parent: newButton
                    y: newButton.height
                    MenuItem {
                        objectName: "newWorkout_create"
                        implicitHeight: 48
                        text: Texts.editRoutine.pageTitle.create
                        onTriggered: root.model.newWorkout("create")
                    }
                    MenuItem {
                        objectName: "newWorkout_generate"
                        implicitHeight: root.model.offersGenerateWorkout ? 48 : 0
                        visible: root.model.offersGenerateWorkout
                        text: Texts.app.homePageStart.menuGenerateWorkout
                        onTriggered: root.model.newWorkout("generate")
                    }
                }
            }
        }
        TextLinkButton {
            objectName: "viewAllWorkoutsButton"
            text: Texts.app.profilePage.viewAll
            trailingIcon: "navigate_next"
            onClicked: root.model.viewAllWorkouts()
        }
    }
    Item {
        objectName: "workoutsLoading"
        width: root.width
        height: 100
        visible: root.model.workoutsState === ProfilePageViewModel.Loading && root.model.workouts.length === 0
        BusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }
    Item {
        objectName: "workoutsError"
        width: root.width
        height: 100
        visible: root.model.workoutsState === ProfilePageViewModel.Failed
        Text {
            anchors.centerIn: parent
            text: Texts.app.profilePage.errorLoadingRoutines
            font: Theme.bodyMedium.font
            color: Theme.mutedText
        }
    }
    AddRoutineHorizontal {
        objectName: "addRoutineCard"
        width: root.width
        visible: root.model.workoutsState === ProfilePageViewModel.Empty
    }
    RoutineCardSlider {
        objectName: "workoutsSlider"
        width: root.width
        visible: root.model.workouts.length > 0
        routines: root.model.workouts
    }
}
