import QtQuick
import Movara.Shared
import Movara.Texts
import Movara.CreateRoutinePage

// A base exercise of the editable list as its full card: the preset's picture, the title with the note and
// tutor buttons where the exercise has them, the info chips and the item's actions. It draws what the
// shared exercise card draws closed, placed by hand rather than by layouts: a long list makes a card per
// row in view, and the layouts, frames and tool buttons of the shared card cost more than what they show.
Rectangle {
    id: root
    required property var exercise
    property var setCountOverwrite: undefined
    property bool isPreview: false
    property bool canDelete: true
    property bool isCompact: false

    readonly property var look: ExerciseViews.card(root.exercise, root.setCountOverwrite, undefined)
    readonly property real insets: 8
    readonly property real previewSize: 78
    readonly property real textsX: root.insets + root.previewSize + 16
    readonly property real textsWidth: Math.max(0, actions.x - root.textsX)
    // What only some exercises show (a preset's picture, the lock, the note and tutor buttons, the
    // alternatives line, a title of two lines): a DragListCardExtras over this card, which whoever makes the
    // card for such an exercise makes with it; none for the others.
    property DragListCardExtras extras: null
    // The title the card shows: its own line, or the shared title of two lines.
    readonly property Item shownTitle: root.extras && root.extras.twoLineTitle ? root.extras.twoLineTitle : title
    // Where the extras place themselves.
    readonly property alias titleRow: titleLine
    readonly property alias oneLineTitle: title

    signal tapped()
    signal deleteRequested()
    signal reorderHintRequested()

    implicitWidth: 320
    implicitHeight: Math.max(38, root.previewSize, chips.y + chips.implicitHeight - root.insets, actions.implicitHeight)
                    + 2 * root.insets
    radius: 16
    color: root.isPreview ? Theme.background05 : Theme.background10

    TapHandler {
        objectName: "headerTap"
        onTapped: root.tapped()
    }

    // Without a preset's picture the card shows the stand-in that every such card shows, drawn once for all
    // of them: the card frame, media item and placeholder layers would cost a dozen items a row.
    DragListPicturePlaceholder {
        id: placeholder
        objectName: "picturePlaceholder"
        x: root.insets
        y: root.insets
        width: root.previewSize
        height: root.previewSize
        visible: root.look.previewUrl === ""
    }
    // The texts beside the picture, placed by hand: the title line, then the chips. Where the renderer paints
    // with a QPainter the line also draws the card's shared pictures, together as one node; nothing of the
    // card overlaps them.
    DragListCardPictures {
        id: titleLine
        objectName: "cardPictures"
        pictures: [placeholder, chips, actions]
        title: title
        x: root.textsX
        y: root.insets + (root.extras ? root.extras.subtitleHeight : 0)
        width: root.textsWidth
        height: Math.max(root.shownTitle.implicitHeight, root.extras ? root.extras.buttonsHeight : 0)
        // A title of one line, as most exercises have, is the name shrinking to fit as the shared title draws
        // it; one with a second name or a badge is the shared title, made with the extras.
        DragListCardTitle {
            id: title
            objectName: root.look.title.twoLines ? "" : "exerciseName"
            x: root.extras ? root.extras.lockWidth : 0
            width: Math.max(0, titleLine.width - (root.extras ? root.extras.buttonsWidth : 0) - 8 - title.x)
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.look.title.twoLines
            text: root.look.title.name
        }
    }
    // The wrap's chips drawn as one picture; a tap on the goal chip stays the chip's, as in the wrap.
    InfoChipsFace {
        id: chips
        objectName: "headerInfo"
        x: root.textsX
        y: titleLine.y + titleLine.height + 4
        width: root.textsWidth
        theme: Theme
        spacing: 8
        items: ExerciseViews.infoItems(root.exercise, root.look.hasSetCount ? root.look.setCount : undefined,
                                       true, true, false, false)
    }

    DragListItemActions {
        id: actions
        objectName: "itemActions"
        x: root.width - root.insets - actions.width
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
