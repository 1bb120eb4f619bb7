import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Movara.Shared
import Movara.Texts
import Movara.ContentCards
import Movara.SelectionViews
import Movara.PresetListPage

// The exercise library: the search row, then the presets page by page; with an app bar for browsing, or
// embedded in another page with the search row pinned above the rows.
Item {
    id: root
    required property ExercisePresetListPageViewModel model
    // What stands above the presets while the search is empty; a page that embeds the library may bring its own.
    property Component leadingComponent: root.model.leadingItem

    ResponsiveAppBar {
        id: appBar
        objectName: "presetListAppBar"
        visible: !root.model.hideAppBar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: visible ? implicitHeight : 0
        title: root.model.appBarTitle
        // The page's own width: in a picker dialog the library keeps its titled bar, not the window's tab bar.
        windowWidth: root.width
    }

    PresetSearchRow {
        id: searchBar
        objectName: "searchWidget"
        anchors { left: parent.left; right: parent.right; top: appBar.bottom }
        model: root.model
    }

    ResponsiveContainer {
        anchors { left: parent.left; right: parent.right; top: searchBar.bottom; bottom: parent.bottom }

        ListView {
            id: presets
            objectName: "presetList"
            height: parent ? parent.height : 0
            clip: true
            spacing: Theme.spacing.s
            model: root.model
            interactive: !root.model.showEmpty || root.model.hideAppBar
            header: Column {
                width: presets.width
                topPadding: Theme.spacing.s
                bottomPadding: root.model.showLeading ? Theme.spacing.s : 0
                Loader {
                    objectName: "leadingItem"
                    width: parent.width
                    active: root.model.showLeading
                    visible: active
                    sourceComponent: root.leadingComponent
                }
                Loader {
                    width: parent.width
                    active: root.model.showEmpty
                    visible: active
                    sourceComponent: PresetListEmpty { model: root.model }
                }
            }
            // Rows that cannot be dragged are the preset's row alone: most uses never drag, and the drag
            // frame would double the items of every row made while scrolling.
            delegate: root.model.allowDrag ? draggableRow : plainRow
            footer: Item {
                objectName: "loadMoreRow"
                width: presets.width
                visible: root.model.isLoadingMore
                height: visible ? 56 : Theme.spacing.s
                Loader {
                    anchors.centerIn: parent
                    active: root.model.isLoadingMore
                    sourceComponent: BusyIndicator { objectName: "loadMoreIndicator" }
                }
            }
            onContentYChanged: root.model.scrolled(presets.contentY - presets.originY, presets.contentHeight - presets.height)
        }
    }

    Component {
        id: plainRow
        PresetListItem {
            required preset
            required property string itemId
            required property int index
            objectName: "presetRow_" + itemId
            width: ListView.view.width
            opensPage: !root.model.pickMode
            onPresetTapped: root.model.selectPreset(index)
        }
    }

    Component {
        id: draggableRow
        Item {
            id: row
            required property presetRecord preset
            required property string itemId
            required property int index
            width: ListView.view.width
            height: item.height
            PresetListItem {
                id: item
                objectName: "presetRow_" + row.itemId
                width: parent.width
                preset: row.preset
                opensPage: !root.model.pickMode
                onPresetTapped: root.model.selectPreset(row.index)
                Drag.active: dragArea.drag.active
                Drag.keys: ["DraggedExercise"]
                Drag.source: row
                Drag.hotSpot.x: dragArea.mouseX
                Drag.hotSpot.y: dragArea.mouseY
                Drag.dragType: Drag.Automatic
                Drag.supportedActions: Qt.CopyAction
                Drag.mimeData: { "application/x-movara-preset": row.preset.id }
            }
            MouseArea {
                id: dragArea
                objectName: "dragHandle"
                anchors.fill: item
                enabled: !row.preset.isSkeleton
                visible: enabled
                drag.target: enabled ? item : null
                onPressed: item.grabToImage(result => { item.Drag.imageSource = result.url },
                                            Qt.size(Math.min(400, item.width, root.Window.width - 50), item.height))
                onReleased: { item.x = 0; item.y = 0 }
                onClicked: item.tapped()
            }
        }
    }

    // The sheet is made when it is first asked for and then kept, so that it slides out when it closes.
    Loader {
        id: filterSheet
        anchors.fill: parent
        active: false
        sourceComponent: PresetFilterDialog {
            objectName: "presetFilterDialog"
            model: root.model.filterDialog
        }
    }
    Connections {
        target: root.model
        function onFilterDialogChanged() { filterSheet.active = true }
    }
}
