import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// The forms of a row of the editable exercise list (a base exercise as the full card or the compact box, a
// group as its header card), made once by the list for all its rows: a component declared in the row would
// be one more object in every row in view. A form reads what it shows from its row.
QtObject {
    readonly property Component fullBase: Component {
        DragListRowCard {}
    }
    // The full card of an exercise that shows more than its name and chips, as the row's model tells.
    readonly property Component fullBaseWithExtras: Component {
        DragListRowCard {
            id: form
            extras: formExtras
            DragListCardExtras {
                id: formExtras
                card: form
            }
        }
    }

    readonly property Component compactBase: Component {
        Rectangle {
            id: form
            // The row that makes this form: a loader is its parent before any binding runs, and stops its
            // bindings before it lets it go.
            readonly property var row: form.parent
            objectName: "compactCard"
            implicitWidth: 320
            implicitHeight: compactColumn.implicitHeight + 2 * Theme.spacing.s
            radius: 12
            color: form.row.isPreview ? Theme.primaryAccent : Theme.background10
            TapHandler { onTapped: form.row.editRequested() }
            Column {
                id: compactColumn
                x: Theme.spacing.s
                y: Theme.spacing.s
                width: parent.width - 2 * Theme.spacing.s
                Item {
                    width: parent.width
                    height: Math.max(compactName.implicitHeight, compactDelete.height)
                    Text {
                        id: compactName
                        objectName: "compactName"
                        width: parent.width - 5 - compactDelete.width
                        anchors.verticalCenter: parent.verticalCenter
                        text: form.row.name
                        color: Theme.text
                        font: Theme.bodyMedium.font
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    DragListIconButton {
                        id: compactDelete
                        objectName: "deleteButton"
                        x: parent.width - width
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: 28
                        implicitHeight: 28
                        enabled: form.row.canDelete
                        icon: "close"
                        iconSize: Theme.sizes.iconSmall
                        accessibleName: Texts.program.remove
                        onClicked: form.row.deleteRequested()
                    }
                }
                // The compact form shows the exercise's own set count.
                InfoChipsFace {
                    objectName: "compactInfo"
                    width: parent.width
                    theme: Theme
                    spacing: 4
                    items: ExerciseViews.infoItems(form.row.exercise, ExerciseViews.setCount(form.row.exercise, undefined),
                                                   true, true, false, true)
                }
            }
        }
    }

    readonly property Component groupHeader: Component {
        Rectangle {
            id: header
            // The row that makes this form: a loader is its parent before any binding runs, and stops its
            // bindings before it lets it go.
            readonly property var row: header.parent
            objectName: "groupHeader"
            implicitWidth: 320
            implicitHeight: Math.max(expandButton.height, names.implicitHeight, groupActions.height) + 2 * Theme.spacing.s
            radius: 16
            color: header.row.isPreview ? Theme.primaryAccent : Theme.background05
            TapHandler { onTapped: header.row.editRequested() }
            DragListIconButton {
                id: expandButton
                objectName: "expandButton"
                x: Theme.spacing.s
                anchors.verticalCenter: parent.verticalCenter
                icon: header.row.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                accessibleName: header.row.expanded ? Texts.program.showLess : Texts.program.showMore
                onClicked: header.row.toggleRequested()
            }
            // Placed as a row of five-pixel gaps places them: the button, the names, the actions.
            Column {
                id: names
                x: expandButton.x + expandButton.width + 5
                width: Math.max(0, groupActions.x - 5 - names.x)
                anchors.verticalCenter: parent.verticalCenter
                HelpItem {
                    objectName: "groupName"
                    width: parent.width
                    helpTitle: header.row.name
                    helpText: header.row.helpText
                    Text {
                        text: header.row.name
                        color: Theme.text
                        font: Theme.titleSmall.font
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "groupKind"
                    width: parent.width
                    text: header.row.kindLabel
                    color: Theme.textAlpha
                    font: Theme.bodySmall.font
                    elide: Text.ElideRight
                }
            }
            DragListItemActions {
                id: groupActions
                objectName: "itemActions"
                x: header.width - Theme.spacing.s - groupActions.width
                anchors.verticalCenter: parent.verticalCenter
                canDelete: header.row.canDelete
                showReorder: !header.row.isCompact
                color: Theme.text
                deleteName: Texts.program.remove
                reorderName: Texts.editRoutine.exerciseDragList.dragDropRearrange.pointer
                onDeleteRequested: header.row.deleteRequested()
                onReorderHintRequested: header.row.reorderHintRequested()
            }
        }
    }
}
