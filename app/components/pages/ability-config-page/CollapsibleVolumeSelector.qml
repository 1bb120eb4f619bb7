import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.AbilityConfigPage

// The weekly volume of one phase key of a program's ability or category behind a collapsible header; a
// category shares its total out when a drag ends. The parts read what they show from the section rather than
// from its selector, so that a selector handed over with the same values leaves them as they are.
ProgramVolumeSection {
    id: root
    objectName: "collapsibleVolumeSelector"

    CollapsibleSectionHeader {
        objectName: "selectorHeader"
        label: root.volumeText
        helpTitle: Texts.program.weeklyVolumeSelection
        helpText: Texts.program.weeklyVolumeSelectionHelp
    }
    CollapsibleBody {
        inset: Theme.spacing.m
        // Placed by bindings where a column and a row of layouts stood: the same places, without the layouts'
        // passes in every open section of every card.
        content: Item {
            id: content
            implicitHeight: notices.y + (notices.active ? notices.height + Theme.spacing.xs : 0) + Theme.spacing.s
            VolumeSliderFace {
                id: slider
                objectName: "selectorSlider"
                rowWidth: content.width
                name: root.valueLabel
                valueFont: Theme.bodyMedium.font
                valueColor: Theme.bodyMedium.color
                accentColor: slider.Material.accentColor
                disabledColor: slider.Material.sliderDisabledColor
                maximum: root.maximum
                divisions: root.divisions
                current: root.value
                enabled: root.slides
                control: VolumeSlider {
                    maximum: slider.maximum
                    divisions: slider.divisions
                    current: slider.current
                    onMovedTo: (position) => slider.movedTo(position)
                    onDragStarted: slider.dragStarted()
                    onDragEnded: (position) => slider.dragEnded(position)
                }
                onDragStarted: root.selector.startDrag()
                onMovedTo: (position) => root.selector.move(position)
                onDragEnded: (position) => root.selector.endDrag(position)
            }
            // The notices are made only while one shows, by one loader: most selectors show neither, and an
            // open section of every card made would make a loader for each.
            Loader {
                id: notices
                y: slider.height + Theme.spacing.xs
                width: content.width
                active: root.showsNoExercises || root.warningText.length > 0
                visible: active
                sourceComponent: Column {
                    spacing: Theme.spacing.xs
                    NoExercisesCard {
                        width: parent.width
                        visible: root.showsNoExercises
                    }
                    NoExercisesCard {
                        objectName: "tooLowVolume"
                        width: parent.width
                        visible: root.warningText.length > 0
                        text: root.warningText
                    }
                }
            }
        }
    }
}
