import QtQuick
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts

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

    signal tapped()
    signal deleteRequested()
    signal reorderHintRequested()

    implicitWidth: 320
    implicitHeight: Math.max(38, root.previewSize, texts.implicitHeight, actions.implicitHeight) + 2 * root.insets
    radius: 16
    color: root.isPreview ? Theme.background05 : Theme.background10

    TapHandler {
        objectName: "headerTap"
        onTapped: root.tapped()
    }

    // Without a preset's picture the card shows the stand-in that every such card shows, drawn once for all
    // of them: the card frame, media item and placeholder layers would cost a dozen items a row.
    PicturePlaceholderFace {
        objectName: "picturePlaceholder"
        x: root.insets
        y: root.insets
        width: root.previewSize
        height: root.previewSize
        visible: root.look.previewUrl === ""
        color: Theme.background10
        radius: 12
        roundClip: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
        placeholder: KitServices.contentPlaceholder
        text: Texts.app.videoPlayer.noPreviewAvailable
        font.family: Theme.bodyMedium.font.family
        font.pixelSize: 16
        textColor: Qt.alpha(Theme.darkText, 0.85)
    }
    Loader {
        x: root.insets
        y: root.insets
        active: root.look.previewUrl !== ""
        sourceComponent: MyCard {
            width: root.previewSize
            height: root.previewSize
            radius: 12
            ExercisePreviewHero {
                tag: root.look.heroTag
                width: root.previewSize
                height: root.previewSize
                MediaItem { url: root.look.previewUrl; type: "image" }
            }
        }
    }

    Column {
        id: texts
        x: root.insets + root.previewSize + 16
        y: root.insets
        width: Math.max(0, actions.x - texts.x)
        spacing: 4

        Text {
            objectName: "headerSubtitle"
            visible: root.look.alternativesLine !== ""
            text: root.look.alternativesLine
            font: Theme.bodySmall.font
            color: Theme.bodySmall.color
        }
        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, extraButtons.height)
            Loader {
                id: lock
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                active: root.look.showLock
                sourceComponent: MaterialIcon { name: "lock"; size: Theme.sizes.iconMedium }
            }
            ExerciseTitle {
                id: title
                x: lock.active ? lock.x + lock.width : 0
                width: Math.max(0, extraButtons.x - 8 - title.x)
                anchors.verticalCenter: parent.verticalCenter
                exercise: root.exercise
            }
            // Made only for an exercise with a note or a preset: most rows of a new routine have neither.
            Loader {
                id: extraButtons
                x: parent.width - width
                anchors.verticalCenter: parent.verticalCenter
                active: root.look.note !== "" || root.look.showTutor
                sourceComponent: Row {
                    ToolButton {
                        objectName: "exerciseNoteButton"
                        visible: root.look.note !== ""
                        contentItem: MaterialIcon { name: "info_outline"; size: Theme.sizes.iconMedium; color: Theme.text }
                    }
                    PresetTutorButton {
                        visible: root.look.showTutor
                        exercise: root.exercise
                    }
                }
            }
        }
        // The wrap's chips drawn as one picture; a tap on the goal chip stays the chip's, as in the wrap.
        InfoChipsFace {
            objectName: "headerInfo"
            width: parent.width
            theme: Theme
            spacing: 8
            items: ExerciseViews.infoItems(root.exercise, root.look.hasSetCount ? root.look.setCount : undefined,
                                           true, true, false, false)
        }
    }

    DragListItemActions {
        id: actions
        x: root.width - root.insets - actions.width
        anchors.verticalCenter: parent.verticalCenter
        canDelete: root.canDelete
        showReorder: !root.isCompact
        onDeleteRequested: root.deleteRequested()
        onReorderHintRequested: root.reorderHintRequested()
    }
}
