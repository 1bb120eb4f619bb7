import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.BaseExerciseStatisitcsPage

// The card of the preset's personal records: hero tiles, the secondary figures and the way to the detailed
// records, or the hardest progression and the best of every progression.
MyCard {
    id: root
    required property PersonalRecordOverviewModel model

    objectName: "personalRecordOverview"
    visible: root.model.shown
    margin: 8
    implicitHeight: visible ? column.implicitHeight + 2 * 8 + 28 : 0

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: root.width - 2 * 8 - 32
        spacing: 14

        RowLayout {
            spacing: 8
            MaterialIcon { name: "emoji_events"; size: 22; color: Theme.primaryAccent }
            Text { text: root.model.title; font: Theme.titleMedium.font; color: Theme.text }
        }
        Flow {
            objectName: "heroTiles"
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: root.model.heroTiles
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool stretched: modelData.fullWidth || root.model.heroTiles.length > 1
                    objectName: "heroTile"
                    width: modelData.fullWidth ? column.width
                           : root.model.heroTiles.length > 1 ? (column.width - 12) / 2 : tileContent.implicitWidth + 28
                    height: tileContent.implicitHeight + 26
                    radius: 14
                    color: modelData.highlighted ? Qt.alpha(Theme.primaryAccent, 0.08) : Qt.alpha(Theme.background10, 0.5)
                    border.width: 1
                    border.color: modelData.highlighted ? Qt.alpha(Theme.primaryAccent, 0.3) : Qt.alpha(Theme.mutedText, 0.2)
                    Column {
                        id: tileContent
                        x: 14
                        y: 12
                        spacing: 6
                        Text {
                            text: modelData.label.toUpperCase()
                            font.pixelSize: Theme.labelSmall.font.pixelSize
                            font.letterSpacing: 0.6
                            color: Theme.mutedText
                        }
                        Row {
                            spacing: 4
                            Text {
                                objectName: "heroTileValue"
                                text: modelData.value
                                font.pixelSize: 24
                                font.weight: Font.Bold
                                color: modelData.highlighted ? Theme.primaryAccent : Theme.text
                            }
                            Text {
                                anchors.baseline: parent.children[0].baseline
                                visible: modelData.unit !== ""
                                text: modelData.unit
                                font: Theme.titleMedium.font
                                color: Theme.mutedText
                            }
                        }
                        Text {
                            visible: modelData.subtitle !== ""
                            text: modelData.subtitle
                            font: Theme.bodySmall.font
                            color: Theme.text
                        }
                    }
                }
            }
        }
        Flow {
            objectName: "secondaryStats"
            visible: root.model.secondaryStats.length > 0
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: root.model.secondaryStats
                delegate: Rectangle {
                    required property var modelData
                    width: Math.max(110, statContent.implicitWidth + 24)
                    height: statContent.implicitHeight + 20
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.mutedText, 0.2)
                    Column {
                        id: statContent
                        x: 12
                        y: 10
                        spacing: 2
                        Text { text: modelData.label; font: Theme.labelSmall.font; color: Theme.mutedText }
                        Text { text: modelData.value; font.pixelSize: Theme.titleSmall.font.pixelSize; font.weight: Font.Bold; color: Theme.text }
                        Text { visible: modelData.hint !== ""; text: modelData.hint; font: Theme.bodySmall.font; color: Theme.mutedText }
                    }
                }
            }
        }
        Button {
            objectName: "viewDetailedRecords"
            visible: root.model.hasDetails
            flat: true
            Material.foreground: Theme.primaryAccent
            text: Texts.statistics.personalRecords.viewDetailedRecords
            leftPadding: 8
            contentItem: Row {
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "list"; size: 18; color: Theme.primaryAccent }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.statistics.personalRecords.viewDetailedRecords
                    font: Theme.labelLarge.font
                    color: Theme.primaryAccent
                }
            }
            onClicked: {
                detailsMaker.active = true
                detailsMaker.item.open()
            }
        }
        Text {
            visible: root.model.progressionRows.length > 0
            Layout.topMargin: 4
            text: root.model.bestPerProgressionText
            font: Theme.labelMedium.font
            color: Theme.mutedText
        }
        Repeater {
            model: root.model.progressionRows
            delegate: ColumnLayout {
                required property var modelData
                objectName: "progressionRecordRow"
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    Text { Layout.fillWidth: true; text: modelData.title; font: Theme.bodyMedium.font; color: Theme.text; elide: Text.ElideRight }
                    Text { objectName: "progressionBest"; text: modelData.best; font.pixelSize: Theme.titleSmall.font.pixelSize; font.weight: Font.Bold; color: Theme.text }
                }
                Text {
                    objectName: "progressionSessionTotal"
                    visible: modelData.sessionTotal !== ""
                    text: modelData.sessionTotal
                    font: Theme.bodySmall.font
                    color: Theme.mutedText
                }
            }
        }
    }

    // Made when first opened, with its rows.
    Loader {
        id: detailsMaker
        active: false
        sourceComponent: KitPageDialog {
            id: details
            objectName: "detailedRecordsDialog"
            title: Texts.statistics.personalRecords.detailedRecordsTitle
            titleIcon: "emoji_events"
            width: 428
            contentItem: Flickable {
                implicitHeight: Math.min(detailColumn.implicitHeight, 420)
                contentHeight: detailColumn.implicitHeight
                clip: true
                ColumnLayout {
                    id: detailColumn
                    width: details.availableWidth
                    spacing: 6
                    Text {
                        visible: root.model.repRangeRows.length > 0
                        text: Texts.statistics.personalRecords.subsections.e1RmByRepRange
                        font: Theme.labelMedium.font
                        color: Theme.mutedText
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: root.model.repRangeRows
                            delegate: RowLayout {
                                required property var modelData
                                objectName: "repRangeRow"
                            width: parent ? parent.width : 0
                                Text { Layout.preferredWidth: 80; text: modelData.label; font: Theme.bodyMedium.font; color: Theme.text }
                                Text { Layout.fillWidth: true; text: modelData.value; font.weight: Font.DemiBold; color: Theme.text }
                                Text { text: modelData.detail; font: Theme.bodySmall.font; color: Theme.mutedText }
                            }
                        }
                    }
                    Item { visible: root.model.repRangeRows.length > 0 && root.model.repsAtWeightRows.length > 0; height: 12; width: 1 }
                    Text {
                        visible: root.model.repsAtWeightRows.length > 0
                        text: Texts.statistics.personalRecords.subsections.repsAtWeight
                        font: Theme.labelMedium.font
                        color: Theme.mutedText
                    }
                    Column {
                        Layout.fillWidth: true
                        spacing: 6
                        Repeater {
                            model: root.model.repsAtWeightRows
                            delegate: RowLayout {
                                required property var modelData
                                objectName: "repsAtWeightRow"
                            width: parent ? parent.width : 0
                                Text { Layout.preferredWidth: 90; text: modelData.weight; font: Theme.bodyMedium.font; color: Theme.text }
                                Text { Layout.fillWidth: true; text: modelData.reps; font.weight: Font.DemiBold; color: Theme.text }
                                Text { text: modelData.side; font: Theme.bodySmall.font; color: Theme.mutedText }
                            }
                        }
                    }
                }
            }
            footer: DialogButtonBox {
                KitDialogButton {
                    objectName: "detailedRecordsDone"
                    text: Texts.statistics.personalRecords.doneButton
                    buttonStyle: DialogButtonStyle.FilledAccent
                    onClicked: details.close()
                }
            }
        }
    }
}
