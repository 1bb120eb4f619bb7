import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage
import Movara.SwapAbilityExercisePage

// "Swap Exercise" for an ability of a personal program: the ability's exercise selection, applied with the
// bar's check mark.
Page {
    id: root
    objectName: "swapAbilityExercisePage"
    required property SwapAbilityExercisePageViewModel model

    background: Rectangle { color: Theme.background00 }
    header: ResponsiveAppBar {
        title: Texts.routine.swapExercisePage.title
        keepsTitleBar: true
        showsBack: true
        onBackClicked: root.model.leave()
        actions: [
            ToolButton {
                objectName: "applyButton"
                text: Texts.app.general.apply
                icon.source: ""
                contentItem: Row {
                    spacing: Theme.spacing.xs
                    MaterialIcon { name: "check"; size: 18; color: Theme.appBarForeground; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.app.general.apply
                        font: Theme.labelLarge.font
                        color: Theme.appBarForeground
                    }
                }
                onClicked: root.model.apply()
            }
        ]
    }

    Flickable {
        anchors.fill: parent
        contentHeight: container.implicitHeight + 32
        clip: true
        ResponsiveContainer {
            id: container
            y: 16
            width: parent.width
            ColumnLayout {
                spacing: Theme.spacing.m
                Text {
                    objectName: "movementPatternHint"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.m
                    Layout.rightMargin: Theme.spacing.m
                    text: Texts.program.selectExercisesForMovementPattern
                    font: Theme.bodyMedium.font
                    color: Theme.text
                    wrapMode: Text.WordWrap
                }
                AbilityExerciseSelectionList {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacing.s
                    Layout.rightMargin: Theme.spacing.s
                    model: root.model.selection
                }
            }
        }
    }
}
