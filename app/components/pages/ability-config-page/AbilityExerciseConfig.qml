import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The exercise selection of an ability on the combined card: the chosen exercises, the exclusion banner,
// and "Edit", which opens the selection sheet.
ColumnLayout {
    id: root
    objectName: "abilityExerciseConfig"
    required property AbilityExerciseConfigViewModel model

    spacing: Theme.spacing.s

    RowLayout {
        Layout.fillWidth: true
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Text {
                visible: root.model.showTitle
                text: root.model.title
                font: Theme.labelMedium.font
                color: Theme.labelMedium.color
            }
            Text {
                text: Texts.app.abilityConfig.exerciseSelection
                font: Theme.titleSmall.font
                color: Theme.titleSmall.color
            }
            Text {
                Layout.fillWidth: true
                text: Texts.program.selectExercisesForMovementPattern
                font: Theme.bodySmall.font
                color: Theme.text
                opacity: 0.5
                wrapMode: Text.Wrap
            }
        }
        KitFilledButton {
            objectName: "editSelection"
            tonal: true
            iconName: "edit"
            text: Texts.app.general.edit
            onClicked: root.model.edit()
        }
    }
    MyCard {
        objectName: "selectedExercisesCard"
        Layout.fillWidth: true
        color: Theme.foreground
        tappable: true
        implicitHeight: previews.implicitHeight + 2 * Theme.spacing.s
        MouseArea { anchors.fill: parent; onClicked: root.model.edit() }
        ColumnLayout {
            id: previews
            x: Theme.spacing.s
            y: Theme.spacing.s
            width: parent.width - 2 * Theme.spacing.s
            spacing: Theme.spacing.xs
            RowLayout {
                objectName: "exclusionBanner"
                Layout.fillWidth: true
                Layout.margins: Theme.spacing.s
                visible: root.model.excluded
                spacing: Theme.spacing.m
                MaterialIcon { Layout.preferredWidth: Theme.sizes.iconLarge; name: "block"; color: Theme.secondaryAccent }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        text: Texts.program.exerciseSelection.excludedFromProgramTitle
                        font: Theme.titleSmall.font
                        color: Theme.titleSmall.color
                    }
                    Text {
                        Layout.fillWidth: true
                        text: Texts.program.exerciseSelection.excludedFromProgramDescription
                        font: Theme.bodySmall.font
                        color: Theme.bodySmall.color
                        opacity: 0.5
                        wrapMode: Text.Wrap
                    }
                }
            }
            Repeater {
                model: root.model.previews
                delegate: ExerciseOptionRow {
                    required property int index
                    objectName: "preview_" + index
                    Layout.fillWidth: true
                    selected: false
                    // The card opens the sheet; a preview has no tap of its own.
                    enabled: false
                }
            }
        }
    }
}
