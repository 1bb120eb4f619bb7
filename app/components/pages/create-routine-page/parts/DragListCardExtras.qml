import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.CreateRoutinePage

// What only some exercise cards show: a preset's picture, the lock, the note and tutor buttons, the
// alternatives line and a title of two lines. The list makes it with the card only for an exercise that shows
// any of it, as its model tells: most rows of a new routine show none, and making it on need in every card
// would cost a loader a row. It tells the card how the title line makes room.
Item {
    id: root
    // The DragListExerciseCard it belongs to (named loosely: the card names this type).
    required property var card

    // How the title line makes room: the subtitle above it, the lock before it, the buttons after it.
    readonly property real subtitleHeight: subtitle.visible ? subtitle.implicitHeight + 4 : 0
    readonly property real lockWidth: lock.visible ? lock.x - root.card.textsX + lock.width : 0
    readonly property real buttonsWidth: buttons.width
    readonly property real buttonsHeight: buttons.height
    readonly property Item twoLineTitle: twoLines.item

    Loader {
        id: twoLines
        active: root.card.look.title.twoLines
        sourceComponent: ExerciseTitle {
            parent: root.card.titleRow
            x: root.card.oneLineTitle.x
            width: root.card.oneLineTitle.width
            anchors.verticalCenter: parent.verticalCenter
            exercise: root.card.exercise
        }
    }

    MyCard {
        x: root.card.insets
        y: root.card.insets
        width: root.card.previewSize
        height: root.card.previewSize
        visible: root.card.look.previewUrl !== ""
        radius: 12
        ExercisePreviewHero {
            tag: root.card.look.heroTag
            width: root.card.previewSize
            height: root.card.previewSize
            MediaItem { url: root.card.look.previewUrl; type: "image" }
        }
    }
    Text {
        id: subtitle
        objectName: "headerSubtitle"
        x: root.card.textsX
        y: root.card.insets
        visible: root.card.look.alternativesLine !== ""
        text: root.card.look.alternativesLine
        font: Theme.bodySmall.font
        color: Theme.bodySmall.color
    }
    MaterialIcon {
        id: lock
        x: root.card.textsX + 8
        y: root.card.titleRow.y + (root.card.titleRow.height - lock.height) / 2
        visible: root.card.look.showLock
        name: "lock"
        size: Theme.sizes.iconMedium
    }
    Row {
        id: buttons
        x: root.card.textsX + root.card.textsWidth - buttons.width
        y: root.card.titleRow.y + (root.card.titleRow.height - buttons.height) / 2
        ToolButton {
            objectName: "exerciseNoteButton"
            visible: root.card.look.note !== ""
            contentItem: MaterialIcon { name: "info_outline"; size: Theme.sizes.iconMedium; color: Theme.text }
        }
        PresetTutorButton {
            visible: root.card.look.showTutor
            exercise: root.card.exercise
        }
    }
}
