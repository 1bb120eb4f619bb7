import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.SelectionViews
import Movara.CoachDashboard

// The organisation's exercise presets: the filter button and "New Exercise" (with "AI Bulk Creation")
// beside the search field. The table is made afresh whenever the view model hands out a new one.
Item {
    id: root
    required property PresetsTabLazyViewModel tab

    objectName: "presetsTab"
    // The name cells follow the window's width, not the tab's.
    readonly property real screenWidth: root.Window.width
    onScreenWidthChanged: root.tab.setScreenWidth(root.screenWidth)
    Component.onCompleted: root.tab.setScreenWidth(root.screenWidth)

    Repeater {
        model: [root.tab.list]
        delegate: DataConnectLazyListView {
            required property var modelData
            width: root.width
            height: root.height
            model: modelData
            actions: headerActions
            emptyAction: createFirstButton
            customCell: customCellComponent
        }
    }

    Component {
        id: customCellComponent
        LibraryCustomCell {}
    }
    Component {
        id: headerActions
        RowLayout {
            spacing: Theme.spacing.s
            ToolButton {
                id: filterButton
                objectName: "presetFilterButton"
                // The stock ripple's look, made only once the button is touched.
                background: FirstTouchRipple { control: filterButton; centred: true }
                contentItem: MaterialIcon {
                    name: "filter_list"
                    color: root.tab.hasActiveFilters ? Theme.primaryAccent : Theme.text
                }
                ToolTip.visible: hovered
                ToolTip.text: root.tab.filterTooltip
                onClicked: root.tab.openFilters()
            }
            ResponsiveFilledButton {
                objectName: "newPresetButton"
                icon: "add"
                label: root.tab.texts.newExercise
                availableWidth: root.width
                menuItems: [
                    ResponsiveButtonMenuItem {
                        icon: "auto_awesome"
                        label: root.tab.texts.aiBulkCreation
                        onPressed: root.tab.openBulkCreation()
                    }
                ]
                onPressed: root.tab.createPreset()
            }
        }
    }
    Component {
        id: createFirstButton
        KitFilledButton {
            objectName: "createFirstPresetButton"
            iconName: "add"
            text: root.tab.texts.createFirst
            onClicked: root.tab.createPreset()
        }
    }

    // The sheet is made when the filters are first opened and kept from then on, so that it closes with its
    // transition: most openings of the tab never open it. A loader makes items only, hence the item around it.
    Loader {
        id: filterSheet
        anchors.fill: parent
        active: root.tab.filterDialog !== null || filterSheet.item !== null
        sourceComponent: Item {
            PresetFilterDialog {
                objectName: "presetFilterDialog"
                model: root.tab.filterDialog
            }
        }
    }
}
