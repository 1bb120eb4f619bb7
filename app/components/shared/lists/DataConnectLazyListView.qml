import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Movara.Shared

// A server-paged list: search field, selection bar, sortable header, rows and "Load More". The view model
// decides everything; this file lays it out and forwards what the user does.
Item {
    id: root
    required property DataConnectLazyListViewModel model
    /// Beside the search field, for example a filter and a create button; it may read the model's `isNarrow`.
    property Component actions: null
    property Component emptyAction: null
    property Component toolbarLeading: null
    property string emptyIcon: root.model.emptyIcon
    /// Draws the cells that are maps with "custom" (see ListCell); it gets the map as `cellData`.
    property Component customCell: null

    // The selection's layout follows the window's width, also when the list is made before it is placed
    // in a window or the window is resized later.
    readonly property real screenWidth: root.Window.window ? root.Window.width : root.width
    onWidthChanged: root.model.setAvailableWidth(width)
    onScreenWidthChanged: root.model.setScreenWidth(root.screenWidth)
    Component.onCompleted: {
        root.model.setAvailableWidth(width)
        root.model.setScreenWidth(root.screenWidth)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing.s

        Text {
            objectName: "listTitle"
            visible: root.model.listTitle.length > 0
            Layout.leftMargin: Theme.spacing.s
            Layout.topMargin: Theme.spacing.s
            text: root.model.listTitle
            font: Theme.titleLarge.font
            color: Theme.text
        }

        SearchAndActionsBar {
            Layout.fillWidth: true
            hintText: root.model.searchHint
            actionsBuilder: root.actions
            onSearchChanged: (text) => root.model.searchChanged(text)
        }

        // Made when the bar first shows (rows selected, or an owner's toolbar) and kept from then on: most
        // openings select nothing.
        Loader {
            id: massActions
            Layout.fillWidth: true
            active: root.model.showMassActionBar || massActions.item !== null
            visible: root.model.showMassActionBar
            sourceComponent: ListMassActionBar {
                model: root.model
                toolbarLeading: root.toolbarLeading
            }
        }

        ListHeader {
            Layout.fillWidth: true
            model: root.model
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The error and the empty state are made only while they show: a list that has rows never
            // pays for them.
            Loader {
                anchors.centerIn: parent
                active: root.model.hasError
                visible: active
                sourceComponent: LazyListErrorState {
                    texts: root.model.texts
                    onRetry: root.model.reload()
                }
            }

            Loader {
                objectName: "listEmptyState"
                anchors.fill: parent
                active: root.model.showEmptyState
                visible: active
                sourceComponent: EmptyStateWidget {
                    iconName: root.emptyIcon
                    message: root.model.emptyTitle
                    text: root.model.emptyText
                    action: root.model.showEmptyAction ? root.emptyAction : null
                }
            }

            ListView {
                id: rowList
                objectName: "listRows"
                anchors.fill: parent
                clip: true
                visible: !root.model.hasError && !root.model.showEmptyState
                model: root.model
                // A reload goes through placeholders and back to rows: the rows that go are kept for the
                // rows that come instead of being destroyed and made again.
                reuseItems: true
                // Only the rows in view are made for the first frame: rows kept ready beyond the view would add
                // half as many again to every opening, and scrolling reuses the rows that leave the view for
                // those that come into it.
                cacheBuffer: 0
                // The view's own width rather than the attached view's, which a row only gets once it is
                // complete: a row made at no width would lay its cells' texts out a second time.
                delegate: ListRowCells {
                    width: rowList.width
                    inset: Theme.spacing.s
                    minimumHeight: 50
                    list: root.model
                    customCell: root.customCell
                }
            }
        }
    }
}
