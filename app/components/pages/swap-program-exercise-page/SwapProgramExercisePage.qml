import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.AbilityConfigPage
import Movara.SwapProgramExercisePage

// "Swap Exercise" for a program ability: which phases the choice applies to, and the ability's options in
// a card; the bar's check mark applies and closes.
Page {
    id: root
    objectName: "swapProgramExercisePage"
    required property SwapProgramExercisePageViewModel model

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
        contentHeight: container.implicitHeight + 16
        clip: true
        ResponsiveContainer {
            id: container
            y: 8
            width: parent.width
            ColumnLayout {
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    text: Texts.routine.swapExercisePage.selectExercise
                    font: Theme.titleLarge.font
                    color: Theme.text
                }
                Text {
                    objectName: "scopeText"
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    text: root.model.scopeText
                    font: Theme.bodyMedium.font
                    color: Theme.textAlpha
                    wrapMode: Text.WordWrap
                }
                Item { implicitHeight: 16 }
                MyCard {
                    Layout.fillWidth: true
                    Layout.leftMargin: 8
                    Layout.rightMargin: 8
                    ProgramAbilityExerciseSelectionComponent { width: parent.width; model: root.model.selection }
                }
                Item { implicitHeight: 100 }
            }
        }
    }
}
