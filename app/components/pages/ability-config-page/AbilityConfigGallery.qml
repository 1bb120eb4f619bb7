import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The ability configuration editors on settings cards of their own: a phase's card, the combined card of
// every phase, and a program category with one of its abilities.
Rectangle {
    id: root
    objectName: "abilityConfigGallery"
    readonly property AbilityConfigGalleryViewModel gallery: AbilityConfigGalleryViewModel {}

    color: Theme.background00

    Flickable {
        objectName: "galleryFlickable"
        anchors.fill: parent
        contentHeight: cards.height + 2 * Theme.spacing.l
        clip: true
        ResponsiveContainer {
            width: parent.width
            height: cards.implicitHeight
            y: Theme.spacing.l
            GridLayout {
                id: cards
                width: parent.width
                columns: width > 1100 ? 2 : 1
                columnSpacing: Theme.spacing.l
                rowSpacing: Theme.spacing.l

                SettingsCard {
                    objectName: "phaseCard"
                    title: "Vertical Pull · Foundation"
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing.m
                        WeeklyVolumeSection { Layout.fillWidth: true; model: root.gallery.phaseVolume }
                        Text {
                            text: Texts.app.abilityConfig.configurePrescription
                            font: Theme.titleSmall.font
                            color: Theme.titleSmall.color
                        }
                        AbilityPrescriptionConfig { Layout.fillWidth: true; model: root.gallery.phasePrescription }
                        AbilityExerciseSelection { Layout.fillWidth: true; model: root.gallery.phaseSelection }
                    }
                }

                SettingsCard {
                    objectName: "combinedCard"
                    title: "Vertical Pull · " + Texts.app.abilityConfig.allPhases
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing.m
                        InclusionStatus { Layout.fillWidth: true; model: root.gallery.inclusion }
                        // An excluded ability's volume is locked until it is included again.
                        CombinedVolumeSelection {
                            Layout.fillWidth: true
                            sliders: root.gallery.volumeSliders
                            enabled: !root.gallery.inclusion.isExcluded
                            opacity: enabled ? 1 : 0.5
                        }
                        CombinedPrescriptionSelection { Layout.fillWidth: true; editors: root.gallery.prescriptions }
                        AbilityExerciseConfig { Layout.fillWidth: true; model: root.gallery.exerciseConfig }
                    }
                }

                SettingsCard {
                    objectName: "injuryCard"
                    title: "Squat · " + Texts.app.abilityConfig.allPhases
                    InclusionStatus { width: parent.width; model: root.gallery.injuryInclusion }
                }

                SettingsCard {
                    objectName: "programAbilitySelectionCard"
                    title: "Vertical Pull · " + Texts.program.programAbilityComponent.exerciseSelection
                    ProgramAbilityExerciseSelectionComponent { width: parent.width; model: root.gallery.programSelection }
                }

                SettingsCard {
                    objectName: "programCard"
                    title: "Pull · " + Texts.program.volume
                    ColumnLayout {
                        width: parent.width
                        spacing: Theme.spacing.s
                        MyCard {
                            Layout.fillWidth: true
                            color: Theme.foreground
                            implicitHeight: category.implicitHeight
                            CollapsibleVolumeSelector { id: category; width: parent.width; model: root.gallery.categoryVolume }
                        }
                        MyCard {
                            Layout.fillWidth: true
                            color: Theme.foreground
                            implicitHeight: ability.implicitHeight
                            CollapsibleVolumeSelector { id: ability; width: parent.width; model: root.gallery.abilityVolume }
                        }
                        MyCard {
                            Layout.fillWidth: true
                            color: Theme.foreground
                            implicitHeight: programPrescription.implicitHeight
                            CollapsiblePrescriptionConfig {
                                id: programPrescription
                                width: parent.width
                                model: root.gallery.programPrescription
                            }
                        }
                    }
                }
            }
        }
    }
    SnackbarLayer { host: root.gallery.snackbars }
    DialogLayer { stack: root.gallery.dialogs }
}
