import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage

// The sheet of an ability's full exercise selection: its header with the close button over the list.
Rectangle {
    id: root
    objectName: "presetSelectionSheet"
    required property PresetSelectionSheetViewModel model

    color: Theme.foreground

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacing.l
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    text: Texts.app.abilityConfig.exerciseSelection
                    font: Theme.titleMedium.font
                    color: Theme.titleMedium.color
                }
                Text {
                    text: Texts.program.selectExercisesForMovementPattern
                    font: Theme.bodyMedium.font
                    color: Theme.bodyMedium.color
                }
            }
            ToolButton {
                objectName: "closeSheet"
                contentItem: MaterialIcon { name: "close"; color: Theme.text }
                ToolTip.text: Texts.app.general.close
                ToolTip.visible: hovered
                onClicked: root.model.close()
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.background10 }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentHeight: list.implicitHeight + 2 * Theme.spacing.m
            AbilityExerciseSelectionList {
                id: list
                x: Theme.spacing.m
                y: Theme.spacing.m
                width: parent.width - 2 * Theme.spacing.m
                model: root.model.selection
            }
        }
    }
}
