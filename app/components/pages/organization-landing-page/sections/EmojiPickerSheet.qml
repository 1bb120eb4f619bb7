import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Movara.Shared
import Movara.Texts
import Movara.OrganizationLandingPage

// The icons an area of expertise can carry, by category; a tap chooses one, the close button none.
ColumnLayout {
    id: root
    required property EmojiPickerSheetViewModel model

    objectName: "emojiPickerSheet"
    spacing: 0
    implicitWidth: 480

    RowLayout {
        Layout.fillWidth: true
        Text {
            Layout.fillWidth: true
            text: Texts.organization.landingEditor.emoji.title
            font: Theme.titleMedium.font
            color: Theme.text
        }
        ToolButton {
            objectName: "emojiSheetClose"
            ToolTip.visible: hovered
            ToolTip.text: Texts.organization.landingEditor.emoji.close
            contentItem: MaterialIcon { name: "close"; size: Theme.sizes.iconMedium; color: Theme.text }
            onClicked: root.model.close()
        }
    }
    Flickable {
        id: scroller
        objectName: "emojiScroller"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(categories.implicitHeight, 420)
        contentHeight: categories.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: categories
            width: scroller.width
            Repeater {
                model: root.model.categories
                delegate: Column {
                    id: category
                    required property var modelData
                    width: categories.width
                    Text {
                        topPadding: 12
                        bottomPadding: 8
                        text: category.modelData.name
                        font: Theme.labelSmall.font
                        color: Theme.textAlpha
                    }
                    Flow {
                        width: category.width
                        spacing: 4
                        Repeater {
                            model: category.modelData.emojis
                            delegate: ItemDelegate {
                                id: cell
                                required property int index
                                required property string modelData
                                objectName: "emoji_" + category.modelData.name + "_" + cell.index
                                width: 48; height: 48
                                padding: 0
                                background: Rectangle { radius: 8; color: cell.hovered ? Theme.background10 : "transparent" }
                                contentItem: Text {
                                    text: cell.modelData
                                    font.pixelSize: 24
                                    font.family: "Noto Color Emoji"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                                onClicked: root.model.choose(cell.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
