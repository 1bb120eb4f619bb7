import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.PresetListPage

// The search field, the filter button (coloured while filters are active) and "New Exercise".
Rectangle {
    id: root
    required property ExercisePresetListPageViewModel model

    implicitHeight: row.implicitHeight + 2 * Theme.spacing.s
    color: Theme.background10

    ResponsiveContainer {
        anchors.fill: parent
        anchors.topMargin: Theme.spacing.s
        anchors.bottomMargin: Theme.spacing.s
        Item {
            id: row
            implicitHeight: Theme.sizes.control
            MyCard {
                anchors { left: parent.left; right: newPreset.left; rightMargin: newPreset.active ? Theme.spacing.s : 0 }
                height: parent.height
                color: Theme.foreground
                radius: 12
                RowLayout {
                    anchors.fill: parent
                    spacing: 0
                    TextField {
                        objectName: "searchField"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        leftPadding: Theme.spacing.m
                        placeholderText: Texts.app.exerciseLibrary.search
                        text: root.model.searchText
                        background: null
                        font: Theme.inputText.font
                        color: Theme.text
                        onTextChanged: root.model.searchChanged(text)
                    }
                    ToolButton {
                        objectName: "filterButton"
                        ToolTip.text: Texts.app.general.filters
                        ToolTip.visible: hovered
                        contentItem: MaterialIcon {
                            name: "filter_list"
                            size: Theme.sizes.iconMedium
                            color: root.model.hasActiveFilters ? Theme.primaryAccent : Theme.text
                        }
                        onClicked: root.model.openFilters()
                    }
                }
            }
            // Made only for the users who may create presets: the button brings its own menu.
            Loader {
                id: newPreset
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                active: root.model.canCreatePreset
                sourceComponent: ResponsiveFilledButton {
                    objectName: "newPreset"
                    icon: "add"
                    label: Texts.app.exerciseLibrary.newExercise
                    availableWidth: row.width
                    onPressed: root.model.newPreset()
                }
            }
        }
    }
}
