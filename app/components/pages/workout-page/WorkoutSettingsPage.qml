import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.WorkoutPage

// The player preferences of the running workout in four sections: audio, timers, set inputs and layout.
// Every control shows what the settings hold and hands a change straight to the model.
Page {
    id: root
    objectName: "workoutSettingsPage"
    required property WorkoutSettingsPageViewModel model

    background: Rectangle { color: Theme.background00 }
    header: ToolBar {
        Material.background: Theme.appBarBackground
        Row {
            anchors.fill: parent
            spacing: Theme.spacing.s
            ToolButton {
                objectName: "closeWorkoutSettings"
                contentItem: MaterialIcon { name: "close"; color: Theme.appBarForeground }
                onClicked: root.model.close()
            }
            Label {
                objectName: "workoutSettingsTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.workout.settings.title
                font: Theme.appBarTitle.font
                color: Theme.appBarForeground
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "workoutSettingsScroller"
        anchors.fill: parent
        contentHeight: container.implicitHeight
        clip: true
        ResponsiveContainer {
            id: container
            width: scroller.width
            Column {
                spacing: Theme.spacing.s
                topPadding: Theme.spacing.l

                WorkoutSettingsSectionHeader { text: Texts.workout.settings.audio }
                WorkoutSettingsVolumeCard { width: parent.width; model: root.model }
                WorkoutSettingsSwitchList { width: parent.width; switches: root.model.audioSwitches }

                WorkoutSettingsSectionHeader { text: Texts.workout.settings.timers }
                WorkoutSettingsSwitchList { width: parent.width; switches: root.model.timerSwitches }

                WorkoutSettingsSectionHeader { text: Texts.workout.settings.setInputs }
                WorkoutSettingsSwitchList { width: parent.width; switches: root.model.inputSwitches }
                MyCard {
                    width: parent.width
                    implicitHeight: weightRow.implicitHeight + 2 * Theme.spacing.m
                    color: Theme.background10
                    radius: 0
                    Item {
                        id: weightRow
                        x: Theme.spacing.l
                        width: parent.width - 2 * Theme.spacing.l
                        anchors.verticalCenter: parent.verticalCenter
                        implicitHeight: weightUnit.implicitHeight
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.workout.settings.weightInputMetric
                            font.family: Theme.titleMedium.font.family
                            font.weight: Theme.titleMedium.font.weight
                            font.pixelSize: 14
                            color: Theme.titleMedium.color
                        }
                        MyToggleButtonInput {
                            id: weightUnit
                            objectName: "weightUnit"
                            anchors.right: parent.right
                            showLabel: false
                            options: root.model.weightUnits
                            selectedIndex: root.model.weightUnitIndex
                            onEdited: index => root.model.setWeightUnitIndex(index)
                        }
                    }
                }

                WorkoutSettingsSectionHeader { text: Texts.workout.settings.layout }
                WorkoutSettingsSwitchList { width: parent.width; switches: root.model.layoutSwitches }
                WorkoutSettingsSectionHeader { text: Texts.coaching.workoutSettings.devices }
                WorkoutSettingsSwitchList { width: parent.width; switches: root.model.deviceSwitches }

                Item { width: 1; height: 100 }
            }
        }
    }
}
