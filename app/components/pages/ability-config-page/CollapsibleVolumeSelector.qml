import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The weekly volume of one phase key of a program's ability or category behind a collapsible header; a
// category shares its total out when a drag ends.
Item {
    id: root
    objectName: "collapsibleVolumeSelector"
    required property ProgramVolumeSelectorViewModel model

    // Stacked by bindings rather than a Column, whose height lags until its next layout pass: the list
    // sizes its card from this height as the card is made.
    implicitHeight: header.height + body.height

    CollapsibleSectionHeader {
        id: header
        objectName: "selectorHeader"
        width: root.width
        title: root.model.title
        label: root.model.volumeText
        helpTitle: Texts.program.weeklyVolumeSelection
        helpText: Texts.program.weeklyVolumeSelectionHelp
        expanded: root.model.expanded
        onClicked: root.model.toggleExpanded()
    }
    CollapsibleBody {
        id: body
        y: header.height
        width: root.width
        expanded: root.model.expanded
        inset: Theme.spacing.m
        content: ColumnLayout {
            spacing: Theme.spacing.xs
            RowLayout {
                Layout.fillWidth: true
                VolumeSliderPlace {
                    objectName: "selectorSlider"
                    Layout.fillWidth: true
                    name: root.model.valueLabel
                    maximum: root.model.maximum
                    divisions: root.model.divisions
                    current: root.model.value
                    enabled: root.model.enabled
                    onDragStarted: root.model.startDrag()
                    onMovedTo: (position) => root.model.move(position)
                    onDragEnded: (position) => root.model.endDrag(position)
                }
                Text { text: root.model.valueLabel; font: Theme.bodyMedium.font; color: Theme.bodyMedium.color }
            }
            // The notices are made only while they show: most selectors show neither.
            Loader {
                Layout.fillWidth: true
                active: root.model.showNoExercises
                visible: active
                sourceComponent: NoExercisesCard {}
            }
            Loader {
                objectName: "tooLowVolume"
                Layout.fillWidth: true
                active: root.model.warningText.length > 0
                visible: active
                sourceComponent: NoExercisesCard { text: root.model.warningText }
            }
            Item { implicitHeight: Theme.spacing.s }
        }
    }
}
