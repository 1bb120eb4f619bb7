import QtQuick
import QtQuick.Layouts
import Movara.Shared
import Movara.HomePage

// The home page's cards, in one column below 992 pixels and two from there. The page makes this file by its
// address once it has been drawn, so that the cards' own types are read with the cards and not before the
// page's first frame.
Loader {
    id: root
    required property HomeDynamicPageState model
    required property bool twoColumns

    sourceComponent: root.twoColumns ? twoColumnLayout : singleColumnLayout

    Component {
        id: evolutionLists
        ColumnLayout {
            spacing: Theme.spacing.s
            Repeater {
                model: root.model.evolutionLists
                delegate: FulfilledExerciseEvolutionsListNew {
                    required property var modelData
                    objectName: "fulfilledExerciseEvolutions"
                    Layout.fillWidth: true
                    model: modelData
                    topSpacing: 8
                }
            }
        }
    }

    Component {
        id: assignedForm
        AssessmentFormButton { model: root.model.assessmentForm }
    }

    Component {
        id: singleColumnLayout
        ColumnLayout {
            spacing: 0
            DownloadAppBanner { Layout.fillWidth: true }
            CurrentWorkout {
                Layout.fillWidth: true
                model: root.model.currentWorkout
                topMargin: Theme.spacing.l
            }
            Loader {
                Layout.fillWidth: true
                active: root.model.assessmentForm !== null
                visible: active
                sourceComponent: assignedForm
            }
            StartQuestionnaireCard {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.l
                model: root.model
            }
            WorkoutStreakCard {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.l
            }
            // The running programs lead the upcoming workouts they plan.
            ProgramCards {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.l
                hasPrograms: root.model.signedIn && root.model.hasPrograms
            }
            UpcomingWorkouts {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.s
                model: root.model.upcoming
                extraContent: evolutionLists
            }
            WorkoutActionsGrid {
                objectName: "homeWorkoutActions"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing.l
            }
            Item { implicitHeight: 40 }
        }
    }

    Component {
        id: twoColumnLayout
        RowLayout {
            spacing: 24
            ColumnLayout {
                objectName: "homeLeftColumn"
                visible: root.model.showsLeftColumn
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.spacing.l
                Layout.bottomMargin: 40
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                spacing: Theme.spacing.l
                DownloadAppBanner { Layout.fillWidth: true }
                ProgramCards {
                    Layout.fillWidth: true
                    hasPrograms: root.model.signedIn && root.model.hasPrograms
                }
                UpcomingWorkouts {
                    Layout.fillWidth: true
                    model: root.model.upcoming
                }
            }
            ColumnLayout {
                objectName: "homeRightColumn"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: Theme.spacing.l
                Layout.bottomMargin: 40
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                spacing: Theme.spacing.l
                CurrentWorkout {
                    Layout.fillWidth: true
                    model: root.model.currentWorkout
                }
                // The form a coach assigned is the client's only way into it, so the wide layout shows it too.
                Loader {
                    Layout.fillWidth: true
                    active: root.model.assessmentForm !== null
                    visible: active
                    sourceComponent: assignedForm
                }
                StartQuestionnaireCard {
                    Layout.fillWidth: true
                    model: root.model
                }
                WorkoutStreakCard { Layout.fillWidth: true }
                // The programs' updates, each list taking no room while it has none.
                Loader {
                    Layout.fillWidth: true
                    visible: item !== null && item.implicitHeight > 0
                    sourceComponent: evolutionLists
                }
                WorkoutActionsGrid {
                    objectName: "homeWorkoutActions"
                    Layout.fillWidth: true
                }
            }
        }
    }
}
