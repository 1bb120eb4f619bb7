import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// A list over items the owner already holds: search field, selection bar, sortable header and rows that
// are made only as they scroll into view. The view model searches, sorts and selects; this file lays it
// out and forwards what the user does.
Item {
    id: root
    required property GenericListViewModel model
    /// Beside the search field, typically a create button.
    property Component headerAction: null
    property Component emptyAction: null
    property string emptyIcon: "inbox"
    /// Draws the cells that are maps with "custom" (see ListCell); it gets the map as `cellData`.
    property Component customCell: null

    onWidthChanged: root.model.setAvailableWidth(width)
    Component.onCompleted: root.model.setAvailableWidth(width)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing.s

        SearchAndActionsBar {
            Layout.fillWidth: true
            hintText: root.model.searchHint
            action: root.headerAction
            onSearchChanged: (text) => root.model.setSearch(text)
        }

        // Made when rows are first selected and kept from then on: most openings select nothing.
        Loader {
            id: massActions
            Layout.fillWidth: true
            active: root.model.showMassActionBar || massActions.item !== null
            visible: root.model.showMassActionBar
            sourceComponent: ListMassActionBar {
                model: root.model
                selectionText: root.model.selectionText
            }
        }

        ListHeader {
            Layout.fillWidth: true
            model: root.model
            showSelectAll: true
            showSelectionModeButton: false
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyStateWidget {
                objectName: "listEmptyState"
                anchors.fill: parent
                visible: root.model.showEmptyState
                iconName: root.emptyIcon
                message: root.model.emptyTitle
                action: root.model.showEmptyAction ? root.emptyAction : null
            }

            ListView {
                id: rowList
                objectName: "listRows"
                anchors.fill: parent
                clip: true
                visible: !root.model.showEmptyState
                model: root.model
                reuseItems: true
                // The view's own width rather than the attached view's, which a row only gets once it is
                // complete: the row is made at its size and its cells laid out once.
                delegate: ListRowCells {
                    width: rowList.width
                    height: 50
                    inset: Theme.spacing.s
                    list: root.model
                    customCell: root.customCell
                }
            }
        }
    }
}
