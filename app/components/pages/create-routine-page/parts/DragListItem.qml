import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// One row of the editable exercise list by its kind: a base exercise as the full exercise card or, in a
// narrow list, as a compact box; a superset or an alternatives group as its header card; a gap as the
// list's `gapForm`. Only the form shown is made, of plain items placed by hand: a list makes one of these
// for every row in view, and the row is this loader itself.
Loader {
    id: root
    required property string rowKind
    required property string name
    required property string kindLabel
    required property var exercise
    required property var setCountOverwrite
    required property bool isCompact
    required property bool expanded
    required property string helpText
    // A copy under the pointer or inside a gap: no controls work, and it is tinted.
    property bool isPreview: false
    property bool canDelete: !root.isPreview
    // What a gap row shows; the list that has gaps gives it.
    property Component gapForm: null

    signal editRequested()
    signal deleteRequested()
    signal toggleRequested()
    signal reorderHintRequested()

    sourceComponent: root.rowKind === "gap" ? root.gapForm
                                            : root.rowKind === "base" ? (root.isCompact ? compactBase : fullBase) : groupHeader

    Component {
        id: fullBase
        DragListExerciseCard {
            objectName: "fullCard"
            exercise: root.exercise
            setCountOverwrite: root.setCountOverwrite
            isPreview: root.isPreview
            canDelete: root.canDelete
            isCompact: root.isCompact
            onTapped: root.editRequested()
            onDeleteRequested: root.deleteRequested()
            onReorderHintRequested: root.reorderHintRequested()
        }
    }

    Component {
        id: compactBase
        Rectangle {
            objectName: "compactCard"
            implicitWidth: 320
            implicitHeight: compactColumn.implicitHeight + 2 * Theme.spacing.s
            radius: 12
            color: root.isPreview ? Theme.primaryAccent : Theme.background10
            TapHandler { onTapped: root.editRequested() }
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
                        text: root.name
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
                        enabled: root.canDelete
                        icon: "close"
                        iconSize: Theme.sizes.iconSmall
                        accessibleName: Texts.program.remove
                        onClicked: root.deleteRequested()
                    }
                }
                // The compact form shows the exercise's own set count.
                InfoChipsFace {
                    objectName: "compactInfo"
                    width: parent.width
                    theme: Theme
                    spacing: 4
                    items: ExerciseViews.infoItems(root.exercise, ExerciseViews.setCount(root.exercise, undefined),
                                                   true, true, false, true)
                }
            }
        }
    }

    Component {
        id: groupHeader
        Rectangle {
            id: header
            objectName: "groupHeader"
            implicitWidth: 320
            implicitHeight: Math.max(expandButton.height, names.implicitHeight, groupActions.height) + 2 * Theme.spacing.s
            radius: 16
            color: root.isPreview ? Theme.primaryAccent : Theme.background05
            TapHandler { onTapped: root.editRequested() }
            DragListIconButton {
                id: expandButton
                objectName: "expandButton"
                x: Theme.spacing.s
                anchors.verticalCenter: parent.verticalCenter
                icon: root.expanded ? "keyboard_arrow_up" : "keyboard_arrow_down"
                accessibleName: root.expanded ? Texts.program.showLess : Texts.program.showMore
                onClicked: root.toggleRequested()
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
                    helpTitle: root.name
                    helpText: root.helpText
                    Text {
                        text: root.name
                        color: Theme.text
                        font: Theme.titleSmall.font
                        elide: Text.ElideRight
                    }
                }
                Text {
                    objectName: "groupKind"
                    width: parent.width
                    text: root.kindLabel
                    color: Theme.textAlpha
                    font: Theme.bodySmall.font
                    elide: Text.ElideRight
                }
            }
            DragListItemActions {
                id: groupActions
                x: header.width - Theme.spacing.s - groupActions.width
                anchors.verticalCenter: parent.verticalCenter
                canDelete: root.canDelete
                showReorder: !root.isCompact
                color: Theme.text
                deleteName: Texts.program.remove
                reorderName: Texts.editRoutine.exerciseDragList.dragDropRearrange.pointer
                onDeleteRequested: root.deleteRequested()
                onReorderHintRequested: root.reorderHintRequested()
            }
        }
    }
}
