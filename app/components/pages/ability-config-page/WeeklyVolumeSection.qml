import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The weekly volume of a phase's ability inline on its settings card: the sets per week over the phase and
// the slider of the phase's total.
MyCard {
    id: root
    objectName: "weeklyVolumeSection"
    required property AbilityVolumeSliderViewModel model

    color: Theme.foreground
    implicitHeight: column.implicitHeight + 2 * Theme.spacing.m

    ColumnLayout {
        id: column
        x: Theme.spacing.m
        y: Theme.spacing.m
        width: parent.width - 2 * Theme.spacing.m
        spacing: Theme.spacing.xs
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    objectName: "weeklyVolumeHeader"
                    Layout.fillWidth: true
                    text: root.model.headerText
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                    wrapMode: Text.Wrap
                }
                Text {
                    text: Texts.program.selectWeekVolume
                    font: Theme.bodySmall.font
                    color: Theme.bodySmall.color
                }
            }
            HelpItemButton { title: Texts.program.weeklyVolumeSelection; helpText: Texts.program.weeklyVolumeSelectionHelp }
        }
        VolumeSlider {
            objectName: "weeklyVolumeSlider"
            Layout.fillWidth: true
            maximum: root.model.maximum
            divisions: root.model.divisions
            current: root.model.value
            enabled: root.model.enabled
            onMovedTo: (position) => root.model.move(position)
        }
        NoExercisesCard { Layout.fillWidth: true; visible: root.model.showNoExercises }
    }
}
