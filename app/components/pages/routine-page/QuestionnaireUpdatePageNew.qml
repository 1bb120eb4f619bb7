import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.RoutinePage

// "Program Adjustments": the answers of a personal program in three sections of tiles, the advanced
// configuration and "Adjust Program". The tiles' pages open on this page's own stack.
Page {
    id: root
    objectName: "questionnaireUpdatePageNew"
    required property QuestionnaireUpdatePageNewViewModel model

    background: Rectangle { color: Theme.background00 }

    Connections {
        target: root.model
        function onTilePageRequested(page) { tileStack.push(tilePage, { page: page }) }
        function onTilePageMayClose() { tileStack.pop(); root.model.tilePageClosed() }
    }

    StackView {
        id: tileStack
        objectName: "adjustmentsStack"
        anchors.fill: parent
        initialItem: adjustments
    }

    Component {
        id: tilePage
        AdjustmentTilePage { onLeave: root.model.leaveTilePage() }
    }

    Component {
        id: adjustments
        Page {
            background: Rectangle { color: Theme.background00 }
            header: ResponsiveAppBar {
                title: Texts.program.programAdjustments.programAdjustments
                keepsTitleBar: true
                showsBack: true
                onBackClicked: root.model.leave()
            }
            footer: KitFilledButton {
                objectName: "adjustProgramButton"
                implicitHeight: 45
                text: Texts.program.programAdjustments.adjustProgram.toUpperCase()
                onClicked: root.model.apply()
            }
            Flickable {
                anchors.fill: parent
                contentHeight: container.implicitHeight + 24
                clip: true
                ResponsiveContainer {
                    id: container
                    width: parent.width
                    ColumnLayout {
                        spacing: Theme.spacing.m
                        Item { implicitHeight: Theme.spacing.xs }
                        AdjustmentSectionHeader {
                            Layout.leftMargin: Theme.spacing.m
                            iconName: "settings"
                            title: Texts.program.programAdjustments.scheduleAndWorkoutDuration
                        }
                        AdjustmentTilesCard {
                            objectName: "scheduleTiles"
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            tiles: root.model.scheduleTiles
                            onTileClicked: (key) => root.model.openTile(key)
                        }
                        AdjustmentSectionHeader {
                            objectName: "goalSectionHeader"
                            visible: root.model.showsGoalSection
                            Layout.leftMargin: Theme.spacing.m
                            iconName: "flag"
                            title: Texts.program.programAdjustments.goalsAndPriorities
                        }
                        AdjustmentTilesCard {
                            objectName: "goalTiles"
                            visible: root.model.showsGoalSection && tiles.length > 0
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            tiles: root.model.goalTiles
                            onTileClicked: (key) => root.model.openTile(key)
                        }
                        AdjustmentSectionHeader {
                            Layout.leftMargin: Theme.spacing.m
                            iconName: "settings_suggest"
                            title: Texts.program.programAdjustments.programSettingsAndPreferences
                        }
                        AdjustmentTilesCard {
                            objectName: "settingsTiles"
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            tiles: root.model.settingsTiles
                            onTileClicked: (key) => root.model.openTile(key)
                        }
                        AdjustmentSectionHeader {
                            Layout.leftMargin: Theme.spacing.m
                            iconName: "tune"
                            title: Texts.program.programAdjustments.advancedConfigurations
                        }
                        AdvancedConfigCard {
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            available: root.model.advancedAvailable
                            onOpened: root.model.openAdvancedSettings()
                        }
                        MyCard {
                            objectName: "workoutDaysWarning"
                            visible: root.model.showsWorkoutDaysWarning
                            Layout.fillWidth: true
                            Layout.leftMargin: Theme.spacing.s
                            Layout.rightMargin: Theme.spacing.s
                            color: Qt.alpha(root.model.warningAccent, 0.15)
                            RowLayout {
                                width: parent.width
                                spacing: Theme.spacing.s
                                MaterialIcon { Layout.margins: Theme.spacing.m; name: "warning"; size: 22; color: root.model.warningAccent }
                                Text {
                                    Layout.fillWidth: true
                                    Layout.rightMargin: Theme.spacing.m
                                    text: Texts.program.programAdjustments.selectWorkoutDays
                                    font: Theme.bodyMedium.font
                                    color: Theme.text
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
