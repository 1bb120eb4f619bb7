import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CoachDashboard

// The cached templates as the add-exercise menu's library: search and "New Exercise Preset", the selection
// bar, from 801 pixels a sortable header, and the rows; a tap hands the template to the dialog.
Item {
    id: root
    required property ExercisesTabViewModel tab

    objectName: "exercisesTab"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing.s

        SearchAndActionsBar {
            Layout.fillWidth: true
            hintText: root.tab.texts.searchHint
            action: Component {
                KitFilledButton {
                    objectName: "newExercisePresetButton"
                    iconName: "add"
                    text: root.tab.texts.create
                    onClicked: root.tab.openCreateMenu()
                }
            }
            onSearchChanged: (text) => root.tab.setSearch(text)
        }

        RowLayout {
            objectName: "exercisesMassActionBar"
            visible: root.tab.showMassActionBar
            Layout.fillWidth: true
            Layout.leftMargin: Theme.spacing.s
            Layout.rightMargin: Theme.spacing.s
            // The text gives way to the buttons, which a layout would otherwise squeeze below their labels.
            Text {
                objectName: "exercisesSelectionText"
                Layout.fillWidth: true
                text: root.tab.selectionText
                elide: Text.ElideRight
                font: Theme.titleSmall.font
                color: Theme.text
            }
            Button {
                objectName: "exercisesClearSelection"
                Layout.minimumWidth: implicitWidth
                flat: true
                text: root.tab.texts.clearSelection
                onClicked: root.tab.clearSelection()
            }
            KitFilledButton {
                objectName: "exercisesDeleteSelected"
                Layout.minimumWidth: implicitWidth
                iconName: "delete"
                accent: Theme.error
                text: root.tab.texts.deleteSelected
                onClicked: root.tab.massDeleteSelected()
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
            onWidthChanged: root.tab.setAvailableWidth(width)
            Component.onCompleted: root.tab.setAvailableWidth(width)

            RowLayout {
                id: header
                objectName: "exercisesHeader"
                visible: root.tab.isWide
                width: area.width
                height: visible ? 40 : 0
                spacing: 0
                CheckBox {
                    objectName: "exercisesSelectAll"
                    Layout.preferredWidth: 48
                    tristate: true
                    checkState: root.tab.allSelected ? Qt.Checked : Qt.Unchecked
                    nextCheckState: () => root.tab.allSelected ? Qt.Unchecked : Qt.Checked
                    onClicked: root.tab.toggleSelectAll()
                }
                Item { Layout.preferredWidth: 100 }
                Repeater {
                    model: [root.tab.texts.columnName, root.tab.texts.columnType, root.tab.texts.columnSetCount]
                    delegate: ItemDelegate {
                        required property string modelData
                        required property int index
                        readonly property bool active: root.tab.sortOption === index
                        objectName: "exercisesSort" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: root.tab.sortBy(index)
                        contentItem: Row {
                            spacing: Theme.spacing.xs
                            Text {
                                text: modelData
                                font.bold: active
                                font.pixelSize: Theme.bodyMedium.font.pixelSize
                                color: active ? Theme.primaryAccent : Theme.text
                            }
                            MaterialIcon {
                                objectName: "sortArrow"
                                name: active && !root.tab.ascending ? "arrow_downward" : "arrow_upward"
                                size: 16
                                color: active ? Theme.primaryAccent : Theme.text
                                opacity: active ? 1 : 0.3
                            }
                        }
                    }
                }
                Text {
                    Layout.preferredWidth: 150
                    horizontalAlignment: Text.AlignRight
                    text: root.tab.texts.columnActions
                    font: Theme.bodyMedium.font
                    color: Theme.text
                }
            }

            EmptyStateWidget {
                objectName: "exercisesEmptyState"
                anchors.fill: parent
                visible: root.tab.showEmptyState
                iconName: "fitness_center"
                iconSize: 64
                message: root.tab.emptyTitle
                action: root.tab.showEmptyAction ? createFirst : null
            }
            Component {
                id: createFirst
                KitFilledButton {
                    objectName: "exercisesCreateFirst"
                    iconName: "add"
                    text: root.tab.texts.createFirst
                    onClicked: root.tab.openCreateMenu()
                }
            }

            ListView {
                objectName: "exercisesRows"
                anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
                visible: !root.tab.showEmptyState
                clip: true
                model: root.tab
                delegate: Rectangle {
                    id: row
                    required property int index
                    required property string itemId
                    required property string name
                    required property string typeLabel
                    required property string setCountText
                    required property string picture
                    required property var chips
                    required property bool selected
                    required property bool isPlaceholder
                    objectName: "exerciseRow" + index
                    width: ListView.view.width
                    height: Math.max(root.tab.isWide ? 58 : 78, content.implicitHeight + 8)
                    radius: 8
                    color: Theme.background05
                    opacity: row.isPlaceholder ? 0.3 : 1
                    TapHandler {
                        enabled: !row.isPlaceholder
                        onTapped: root.tab.tapRow(row.index)
                    }
                    RowLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 0
                        CheckBox {
                            objectName: "exerciseRowCheckbox"
                            Layout.preferredWidth: 48
                            enabled: !row.isPlaceholder
                            checked: row.selected
                            onClicked: root.tab.toggleSelection(row.itemId)
                        }
                        MyCachedNetworkImage {
                            visible: row.picture.length > 0
                            Layout.preferredWidth: root.tab.isWide ? 50 : 70
                            Layout.preferredHeight: root.tab.isWide ? 50 : 70
                            Layout.rightMargin: Theme.spacing.s
                            url: row.isPlaceholder ? "" : row.picture
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            Text {
                                objectName: "exerciseName"
                                Layout.fillWidth: true
                                text: row.name
                                elide: Text.ElideRight
                                font: Theme.titleMedium.font
                                color: Theme.text
                            }
                            Flow {
                                objectName: "exerciseChips"
                                visible: !root.tab.isWide
                                Layout.fillWidth: true
                                spacing: Theme.spacing.xs
                                Repeater {
                                    model: row.chips
                                    delegate: MyChipAccent {
                                        required property string modelData
                                        label: modelData
                                        fontSize: 11
                                    }
                                }
                            }
                        }
                        Text {
                            objectName: "exerciseType"
                            visible: root.tab.isWide
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: row.typeLabel
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        Text {
                            objectName: "exerciseSetCount"
                            visible: root.tab.isWide
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            text: row.setCountText
                            font: Theme.bodyMedium.font
                            color: Theme.text
                        }
                        Row {
                            visible: root.tab.isWide && !row.isPlaceholder
                            Layout.preferredWidth: 150
                            layoutDirection: Qt.RightToLeft
                            ToolButton {
                                objectName: "exerciseDelete"
                                contentItem: MaterialIcon { name: "delete"; color: Theme.text }
                                onClicked: root.tab.deleteRow(row.index)
                            }
                            ToolButton {
                                objectName: "exerciseEdit"
                                contentItem: MaterialIcon { name: "edit"; color: Theme.text }
                                onClicked: root.tab.editRow(row.index)
                            }
                        }
                    }
                }
            }
        }
    }
}
